/*
 * Carries the Java side's reward callbacks over to the engine's thread and on to the registered
 * listener. The listener is looked up when the event is handled, not when it arrives, so one
 * removed in between isn't called.
 */
#include "ads/reward_listener.h"

#include <jni.h>

#include "engine/thread.h"

QuorvelRewardListener* quorvelRewardListener = nullptr;
bool LockManage = false;

QuorvelRewardListener::~QuorvelRewardListener() {
  // The check keeps a listener that was already replaced from unregistering its successor.
  if (quorvelRewardListener == this) quorvelRewardListener = nullptr;
}

void report_reward_event(RewardEvent event) {
  engine::run_on_engine_thread([event] {
    // Comes before the null check, so a load counts even with no listener registered.
    if (event == RewardEvent::Loaded) LockManage = true;
    if (quorvelRewardListener == nullptr) return;
    switch (event) {
      case RewardEvent::Loaded: quorvelRewardListener->onRewardAdLoaded(); break;
      case RewardEvent::FailedToLoad: quorvelRewardListener->onRewardAdFailedToLoad(); break;
      case RewardEvent::Earned: quorvelRewardListener->onUserEarnedReward(); break;
    }
  });
}

extern "C" {

JNIEXPORT void JNICALL Java_com_sdk_quorvel_QuorvelRewardedAdmob_QuorvelOnRewardADLoaded(JNIEnv*, jobject) {
  report_reward_event(RewardEvent::Loaded);
}

JNIEXPORT void JNICALL Java_com_sdk_quorvel_QuorvelRewardedAdmob_QuorvelOnRewardAdFailedToLoad(JNIEnv*, jobject) {
  report_reward_event(RewardEvent::FailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_quorvel_QuorvelRewardedAdmob_QuorvelOnUserEarnedReward(JNIEnv*, jobject) {
  report_reward_event(RewardEvent::Earned);
}

}  // extern "C"
