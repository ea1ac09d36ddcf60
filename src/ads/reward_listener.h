// How the game hears what became of a rewarded video.
#pragma once

// Register one with Quorvel::setQuorvelRewardListener. It is called on the engine's thread only.
class QuorvelRewardListener {
 public:
  virtual void onRewardAdLoaded() {}
  virtual void onRewardAdFailedToLoad() {}
  virtual void onUserEarnedReward() {}

 protected:
  // A listener that dies while it is the registered one takes its registration with it.
  ~QuorvelRewardListener();
};

// The one registered listener, or null. Not owned.
extern QuorvelRewardListener* quorvelRewardListener;
// A rewarded video has loaded at some time in this run, so there is a way to earn locked things.
extern bool LockManage;

enum class RewardEvent { Loaded, FailedToLoad, Earned };

// What the ad side's three callbacks do. Safe on any thread: from another than the engine's, it acts in the next step.
void report_reward_event(RewardEvent event);
