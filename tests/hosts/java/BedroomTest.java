import com.pellowindra.HostActivity;
import com.sdk.quorvel.QuorvelRewardedAdmob;
import com.sdk.quorvel.StandIn;
import java.io.File;
import java.util.ArrayList;
import java.util.List;

/** A video watched in the bedroom frees its locked designs, and they stay free when the game is started again. */
final class BedroomTest {
  private static final int STEPS_A_SECOND = 60;
  private static final float[] SECOND_DESIGN = {547.121f, 62.889f};
  private static final float[] WATCH = {509, 223};

  public static void main(String[] arguments) throws InterruptedException {
    forgetProgress(new File(System.getenv("XDG_DATA_HOME"), "pellowindra"));
    QuorvelRewardedAdmob video = new QuorvelRewardedAdmob();
    List<Thread> rewards = new ArrayList<>();
    // The ad side answers a request for a video from a thread of its own, as a real one does.
    StandIn.handler = (method, args) -> {
      if (method.equals("RewardVideoAD")) {
        Thread watched = new Thread(video::QuorvelOnUserEarnedReward);
        rewards.add(watched);
        watched.start();
      }
      return StandIn.withoutAds(method);
    };

    Probe.expect(HostActivity.launch(true), true);
    Thread loaded = new Thread(video::QuorvelOnRewardADLoaded);
    loaded.start();
    loaded.join();
    openBedroom();
    Probe.expect(Probe.lockedDesigns(), 8);

    // Once the girl has said what is broken.
    seconds(12);
    Probe.raisePotDesigns();
    seconds(1.2);
    tap(SECOND_DESIGN);
    seconds(0.6);
    tap(WATCH);
    seconds(0.1);
    Probe.expect(rewards.size(), 1);
    rewards.get(0).join();
    seconds(0.1);
    Probe.expect(Probe.lockedDesigns(), 4);

    Probe.endGame();
    HostActivity.run();
    HostActivity.shutDown();
    Probe.expect(HostActivity.launch(true), true);
    openBedroom();
    Probe.expect(Probe.lockedDesigns(), 4);
    Probe.endGame();
    HostActivity.run();
    HostActivity.shutDown();
  }

  private static void forgetProgress(File folder) {
    File[] files = folder.listFiles();
    if (files != null) for (File file : files) file.delete();
  }

  private static void openBedroom() {
    Probe.step(1);
    Probe.openLevel(10);
    Probe.step(1);
    Probe.expect(Probe.scene(), "BedRoom_View");
  }

  private static void seconds(double time) { Probe.step((int) Math.round(time * STEPS_A_SECOND)); }

  private static void tap(float[] point) {
    Probe.touch(true, point[0], point[1]);
    Probe.step(1);
    Probe.touch(false, point[0], point[1]);
    Probe.step(1);
  }
}
