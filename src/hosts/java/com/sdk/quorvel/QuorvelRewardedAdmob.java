package com.sdk.quorvel;

/** Tells the game what became of a rewarded video. Any thread may call these. */
public final class QuorvelRewardedAdmob {
  public native void QuorvelOnRewardADLoaded();
  public native void QuorvelOnRewardAdFailedToLoad();
  public native void QuorvelOnUserEarnedReward();
}
