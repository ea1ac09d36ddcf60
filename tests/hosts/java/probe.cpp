// The native methods of Probe: the Java tests' way to the inside of the game.
#include <jni.h>

#include <string>

#include "ads/ads.h"
#include "engine/director.h"
#include "rooms/bedroom/bedroom_view.h"
#include "shell/game_state.h"
#include "shell/levels.h"

namespace {

// It gathers the callbacks in one string, a word and a space for each, and nothing empties it
// between calls. The single object lives as long as the library, so its address stays good for
// whoever holds it.
struct Listener final : QuorvelRewardListener {
  void onRewardAdLoaded() override { heard += "loaded "; }
  void onRewardAdFailedToLoad() override { heard += "failed "; }
  void onUserEarnedReward() override { heard += "earned "; }
  std::string heard;
} listener;

// Some of it lies beyond U+FFFF, where JNI's own encoding is not UTF-8.
constexpr const char* kHardText = "caf\u00e9 \U0001F3E0";

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) { return JNI_VERSION_1_6; }

// Calls the whole bridge once and returns a line for Java to compare: three answers, the banner's
// height, then how the text fared. The calls in the middle give no results, so for them the test
// is that they return at all.
JNIEXPORT jstring JNICALL Java_Probe_callEverything(JNIEnv* env, jclass) {
  std::string results;
  for (const auto query : {Quorvel::isIconADLoaded, Quorvel::isInterstitalADLoaded, Quorvel::isOverlayADLoaded}) {
    results += query() ? "true " : "false ";
  }
  results += std::to_string(Quorvel::getBannerHeight());
  for (const auto order :
       {Quorvel::ShowOverlayAD, Quorvel::showMoreApps, Quorvel::showRewardAds, Quorvel::showAppOpenAD,
        Quorvel::showBannerAdsTop, Quorvel::showBannerAdsBottom, Quorvel::hideBannerAds, Quorvel::showInterstitialAds,
        Quorvel::hideRectangleBanner, Quorvel::hideIconAd, QRVNativeJNI::showNativeAds, QRVNativeJNI::hideNativeAds,
        AdSponsor::RateGame, AdSponsor::AppOpenMethod, AdSponsor::showVideoSponsorAds, AdSponsor::showSponsorAds}) {
    order();
  }
  Quorvel::showRectangleBanner(Quorvel::kPopUpPosition);
  Quorvel::showIconAd(70, 695, 100, 80);
  AdSponsor::setFirebaseEvent(kHardText);
  const std::string text = AdSponsor::Show_Level_No(7);
  // The texts are compared here, so on a match the line stays plain ASCII, which reads the same in
  // the modified UTF-8 that NewStringUTF expects.
  results += text == kHardText ? " same text" : " '" + text + "'";
  return env->NewStringUTF(results.c_str());
}

// JNI frees local references when a native method returns to Java. Any that the bridge leaves
// behind would pile up over this loop, so a large count brings such a build-up to light.
JNIEXPORT void JNICALL Java_Probe_sendEvents(JNIEnv*, jclass, jint count) {
  for (int i = 0; i < count; ++i) {
    AdSponsor::setFirebaseEvent("event");
    AdSponsor::Show_Level_No(i);
  }
}

JNIEXPORT void JNICALL Java_Probe_step(JNIEnv*, jclass, jint count) {
  for (int i = 0; i < count; ++i) engine::director().step();
}

JNIEXPORT void JNICALL Java_Probe_endGame(JNIEnv*, jclass) { engine::director().end(); }

// Needs a running scene, as the pointer is used without a check.
JNIEXPORT jstring JNICALL Java_Probe_scene(JNIEnv* env, jclass) {
  return env->NewStringUTF(engine::director().running_scene()->name().c_str());
}

JNIEXPORT void JNICALL Java_Probe_listen(JNIEnv*, jclass) { Quorvel::setQuorvelRewardListener(&listener); }

JNIEXPORT jstring JNICALL Java_Probe_heard(JNIEnv* env, jclass) { return env->NewStringUTF(listener.heard.c_str()); }

JNIEXPORT void JNICALL Java_Probe_openLevel(JNIEnv*, jclass, jint level) {
  // Set before the room opens, so that whatever reads the level while the room is being built
  // finds the new one.
  LEVEL_NO = level;
  open_room(level);
}

// Sends a press or a lift of finger 0, never a move. The scene hears it in a step, so Java has to
// call step afterwards.
JNIEXPORT void JNICALL Java_Probe_touch(JNIEnv*, jclass, jboolean down, jfloat x, jfloat y) {
  engine::director().input().touch(down == JNI_TRUE ? engine::TouchPhase::Began : engine::TouchPhase::Ended, 0, {x, y});
}

// The bedroom's pot designs come up, as they do once the pot is glued.
JNIEXPORT void JNICALL Java_Probe_raisePotDesigns(JNIEnv*, jclass) {
  auto* room = dynamic_cast<BedRoom_View*>(engine::director().running_scene());
  // In any other room the cast gives null and the call does nothing.
  if (room != nullptr) room->ToolCome(bedroom::Come::PotDesigns);
}

JNIEXPORT jint JNICALL Java_Probe_lockedDesigns(JNIEnv*, jclass) {
  int locked = 0;
  // A std::function, because the lambda has to call itself by name. It goes down into hidden nodes
  // too and looks at each sprite's own visible flag, so a visible sign under a hidden parent is
  // counted.
  const std::function<void(const engine::Node&)> count = [&](const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite != nullptr && sprite->image() == "watch_ad_btn_Varne.png" && sprite->visible()) ++locked;
    for (const auto& child : node.children()) count(*child);
  };
  count(*engine::director().running_scene());
  return locked;
}

}  // extern "C"
