/** The tests' way to the inside of the game. */
final class Probe {
  static {
    System.loadLibrary("pellowindra");
    System.loadLibrary("pellowindra_java_probe");
  }

  /** What callEverything returns when no method gives an answer. */
  static final String NO_ANSWERS = "false false false 0 ''";

  /** Makes each of the bridge's outgoing calls once, and describes the results. */
  static native String callEverything();
  /** Passes text both ways this many times, without returning to Java. */
  static native void sendEvents(int count);
  static native void step(int count);
  static native void endGame();
  static native String scene();
  /** Registers a reward listener, whose calls so far heard() lists. */
  static native void listen();
  static native String heard();
  static native void openLevel(int level);
  /** A finger going down, or coming up, at a point of the design frame. */
  static native void touch(boolean down, float x, float y);
  static native void raisePotDesigns();
  /** How many designs of the running bedroom show the video badge. */
  static native int lockedDesigns();

  static void expect(Object actual, Object expected) {
    if (!expected.equals(actual)) throw new AssertionError("expected " + expected + "\nbut got " + actual);
  }
}
