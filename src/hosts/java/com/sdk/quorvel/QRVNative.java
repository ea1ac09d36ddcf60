package com.sdk.quorvel;

/** Stands in for the ad SDK's native-ad class. */
public final class QRVNative {
  private QRVNative() {}

  public static void showNativeAds() { StandIn.called("showNativeAds"); }
  public static void hideNativeAds() { StandIn.called("hideNativeAds"); }
}
