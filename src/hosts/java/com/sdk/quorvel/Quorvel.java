package com.sdk.quorvel;

/** Stands in for the ad SDK's bridge class. */
public final class Quorvel {
  private Quorvel() {}

  // Each returns "YES" once its ad is ready.
  public static String isIconLoaded() { return StandIn.called("isIconLoaded"); }
  public static String isLoadinterstitialAd() { return StandIn.called("isLoadinterstitialAd"); }
  public static String isAlertLoaded() { return StandIn.called("isAlertLoaded"); }

  public static void ShowAlertAD() { StandIn.called("ShowAlertAD"); }
  public static void moreApps() { StandIn.called("moreApps"); }
  public static void AppOpenAD() { StandIn.called("AppOpenAD"); }
  public static void interstitialAd() { StandIn.called("interstitialAd"); }

  // The outcome goes back through QuorvelRewardedAdmob.
  public static void RewardVideoAD() { StandIn.called("RewardVideoAD"); }

  public static void bannerAdTop() { StandIn.called("bannerAdTop"); }
  public static void bannerAdBottom() { StandIn.called("bannerAdBottom"); }
  public static void hideBanner() { StandIn.called("hideBanner"); }
  // A decimal number of pixels.
  public static String bannerHeight() { return StandIn.called("bannerHeight"); }

  public static void showRectangleBanner(int position) { StandIn.called("showRectangleBanner", position); }
  public static void rectangleBannerHide() { StandIn.called("rectangleBannerHide"); }

  // In pixels from the top left. An empty rectangle hides the ad.
  public static void showIconAd(int left, int top, int width, int height) {
    StandIn.called("showIconAd", left, top, width, height);
  }
}
