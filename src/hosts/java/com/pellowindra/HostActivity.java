package com.pellowindra;

import com.sdk.quorvel.StandIn;

/** Runs the game in a window, and takes the calls that it makes to its activity. See docs/java-host.md. */
public final class HostActivity {
  static {
    // Loading the game makes its application object.
    System.loadLibrary("pellowindra");
    System.loadLibrary("pellowindra_java_host");
  }

  private HostActivity() {}

  public static void main(String[] arguments) {
    if (!launch(true)) System.exit(1);
    run();
    shutDown();
  }

  /** Makes this thread the engine's. Logs one line if it cannot start the game. */
  public static native boolean launch(boolean keepProgress);
  /** Returns when the game ends or its window is closed. */
  public static native void run();
  public static native void shutDown();

  // Called by the game.
  public static void Review_Popup() { StandIn.called("Review_Popup"); }
  public static void AppOpenMethod() { StandIn.called("AppOpenMethod"); }
  public static void showVideoSponsorAdsMethod() { StandIn.called("showVideoSponsorAdsMethod"); }
  public static void showSponsorAdsMethod() { StandIn.called("showSponsorAdsMethod"); }
  public static void firebaseEvent(String name) { StandIn.called("firebaseEvent", name); }
  public static String Show_Level_call(int level) { return StandIn.called("Show_Level_call", level); }
}
