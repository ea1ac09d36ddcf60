import com.pellowindra.HostActivity;
import com.sdk.quorvel.QuorvelRewardedAdmob;
import com.sdk.quorvel.StandIn;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** The real game in the Java host. */
final class HostTest {
  private static final String HARD_TEXT = "caf\u00e9 \ud83c\udfe0";

  public static void main(String[] arguments) throws InterruptedException {
    Probe.expect(HostActivity.launch(false), true);
    theGameLoadsUpToItsMainScreen();
    everyCallArrivesWithItsArguments();
    aMethodThatThrowsOrReturnsNullCountsAsMissing();
    noReferenceOutlivesItsCall();
    callbacksFromAnotherThreadWaitForTheEngine();
    Probe.endGame();
    HostActivity.run();
    HostActivity.shutDown();
  }

  private static void theGameLoadsUpToItsMainScreen() {
    Probe.expect(Probe.scene(), "Pev_LodingScreen");
    Probe.step(10 * 60);
    Probe.expect(Probe.scene(), "MainScreen");
  }

  private static void everyCallArrivesWithItsArguments() {
    List<String> calls = new ArrayList<>();
    StandIn.handler = (method, arguments) -> {
      calls.add(arguments.isEmpty() ? method : method + arguments);
      return switch (method) {
        case "bannerHeight" -> "90";
        case "Show_Level_call" -> HARD_TEXT;
        default -> "YES";
      };
    };
    Probe.expect(Probe.callEverything(), "true true true 90 same text");
    Probe.expect(calls, List.of(
        "isIconLoaded", "isLoadinterstitialAd", "isAlertLoaded", "bannerHeight", "ShowAlertAD", "moreApps",
        "RewardVideoAD", "AppOpenAD", "bannerAdTop", "bannerAdBottom", "hideBanner", "interstitialAd",
        "rectangleBannerHide", "showIconAd[0, 768, 0, 0]", "showNativeAds", "hideNativeAds", "Review_Popup",
        "AppOpenMethod", "showVideoSponsorAdsMethod", "showSponsorAdsMethod", "showRectangleBanner[4]",
        "showIconAd[20, 33, 100, 80]", "firebaseEvent[" + HARD_TEXT + "]", "Show_Level_call[7]"));
  }

  private static void aMethodThatThrowsOrReturnsNullCountsAsMissing() {
    StandIn.handler = (method, arguments) -> { throw new IllegalStateException(method); };
    Probe.expect(Probe.callEverything(), Probe.NO_ANSWERS);
    StandIn.handler = (method, arguments) -> null;
    Probe.expect(Probe.callEverything(), Probe.NO_ANSWERS);
  }

  // The game's loop never returns to Java, so a local reference that it leaked would keep its object for good.
  private static void noReferenceOutlivesItsCall() {
    List<WeakReference<Object>> texts = new ArrayList<>();
    List<Long> stillHeld = new ArrayList<>();
    StandIn.handler = (method, arguments) -> {
      if (arguments.get(0).equals(49)) {
        System.gc();
        stillHeld.add(texts.stream().filter(text -> text.get() != null).count());
      }
      String answer = new String("answer");
      texts.add(new WeakReference<>(method.equals("firebaseEvent") ? arguments.get(0) : answer));
      return answer;
    };
    Probe.sendEvents(50);
    Probe.expect(stillHeld, List.of(0L));
  }

  private static void callbacksFromAnotherThreadWaitForTheEngine() throws InterruptedException {
    StandIn.handler = (method, arguments) -> StandIn.withoutAds(method);
    QuorvelRewardedAdmob video = new QuorvelRewardedAdmob();
    Probe.listen();
    Thread other = new Thread(() -> {
      video.QuorvelOnRewardAdFailedToLoad();
      video.QuorvelOnRewardADLoaded();
      video.QuorvelOnUserEarnedReward();
    });
    other.start();
    other.join();
    Probe.expect(Probe.heard(), "");
    Probe.step(1);
    Probe.expect(Probe.heard(), "failed loaded earned ");

    video.QuorvelOnUserEarnedReward();
    Probe.expect(Probe.heard(), "failed loaded earned earned ");
  }
}
