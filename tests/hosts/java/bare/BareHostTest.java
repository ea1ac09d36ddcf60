/** A Java side that lacks two of the three classes, and every method of the third. */
final class BareHostTest {
  public static void main(String[] arguments) {
    Probe.expect(Probe.callEverything(), Probe.NO_ANSWERS);
  }
}
