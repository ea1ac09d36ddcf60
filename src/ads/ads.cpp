/*
 * Turns the game's ad, rating and analytics requests into static Java calls, addressed by class
 * path, method name and JNI signature. Calls without arguments go through tell or ask_sdk, and the
 * others spell out their own signature, which has to agree with the arguments passed. Questions
 * are answered at once, as text that is parsed here. What becomes of a rewarded video comes back
 * later, through report_reward_event to the listener that setQuorvelRewardListener stored.
 */
#include "ads/ads.h"

#include <sstream>

#include "engine/application.h"
#include "engine/java.h"

namespace {

using engine::java::call_static;

constexpr const char* kSdkBridge = "com/sdk/quorvel/Quorvel";
constexpr const char* kNativeAd = "com/sdk/quorvel/QRVNative";
constexpr const char* kHostActivity = "com/pellowindra/HostActivity";

void tell(const char* class_path, const char* method) { call_static({class_path, method, "()V"}); }

std::string ask_sdk(const char* method) { return call_static({kSdkBridge, method, "()Ljava/lang/String;"}); }

}  // namespace

// Just the exact text "YES" counts as loaded: "yes" or empty text reads as false.
bool Quorvel::isIconADLoaded() { return ask_sdk("isIconLoaded") == "YES"; }
bool Quorvel::isInterstitalADLoaded() { return ask_sdk("isLoadinterstitialAd") == "YES"; }
bool Quorvel::isOverlayADLoaded() { return ask_sdk("isAlertLoaded") == "YES"; }

void Quorvel::ShowOverlayAD() { tell(kSdkBridge, "ShowAlertAD"); }
void Quorvel::showMoreApps() { tell(kSdkBridge, "moreApps"); }
void Quorvel::showAppOpenAD() { tell(kSdkBridge, "AppOpenAD"); }
void Quorvel::showInterstitialAds() { tell(kSdkBridge, "interstitialAd"); }

void Quorvel::showBannerAdsTop() { tell(kSdkBridge, "bannerAdTop"); }
void Quorvel::showBannerAdsBottom() { tell(kSdkBridge, "bannerAdBottom"); }
void Quorvel::hideBannerAds() { tell(kSdkBridge, "hideBanner"); }

int Quorvel::getBannerHeight() {
  int height = 0;
  // Reads the leading number, so "50" gives 50, and text that doesn't start with a number gives 0.
  std::istringstream(ask_sdk("bannerHeight")) >> height;
  return height;
}

void Quorvel::showRectangleBanner(rectangleBannerPostion position) {
  call_static({kSdkBridge, "showRectangleBanner", "(I)V", {static_cast<int>(position)}});
}

void Quorvel::hideRectangleBanner() { tell(kSdkBridge, "rectangleBannerHide"); }

// The Java side counts pixels, from the top left.
void Quorvel::showIconAd(float x, float y, float w, float h) {
  const engine::Size frame = engine::view::frame_size();
  const float scale_x = frame.width / engine::kDesignSize.width;
  const float scale_y = frame.height / engine::kDesignSize.height;
  // Offsets from the design centre are scaled and added to the frame's centre. With x at the
  // centre, w 100, scale_x 2 and a frame 1000 wide, left is 500 - 50 * 2 = 400.
  const int left = static_cast<int>(frame.width / 2 + (x - w / 2 - engine::kScreenCentre.x) * scale_x);
  // Design y grows upwards and the Java side's grows downwards, so the ad's upper edge, y + h / 2,
  // is subtracted.
  const int top = static_cast<int>(frame.height / 2 - (y + h / 2 - engine::kScreenCentre.y) * scale_y);
  const int width = static_cast<int>(w * scale_x);
  const int height = static_cast<int>(h * scale_y);
  call_static({kSdkBridge, "showIconAd", "(IIII)V", {left, top, width, height}});
}

void Quorvel::hideIconAd() {
  // Hiding is showing again with no size, at a top equal to the frame's height, which is just past
  // its last row.
  const int bottom = static_cast<int>(engine::view::frame_size().height);
  call_static({kSdkBridge, "showIconAd", "(IIII)V", {0, bottom, 0, 0}});
}

void Quorvel::showRewardAds() { tell(kSdkBridge, "RewardVideoAD"); }
// Stores the bare pointer without a lock. report_reward_event reads it on the engine's thread, so
// set it there too.
void Quorvel::setQuorvelRewardListener(QuorvelRewardListener* listener) { quorvelRewardListener = listener; }
void Quorvel::removeQuorvelRewardListener() { quorvelRewardListener = nullptr; }

void QRVNativeJNI::showNativeAds() { tell(kNativeAd, "showNativeAds"); }
void QRVNativeJNI::hideNativeAds() { tell(kNativeAd, "hideNativeAds"); }

void AdSponsor::RateGame() { tell(kHostActivity, "Review_Popup"); }
void AdSponsor::AppOpenMethod() { tell(kHostActivity, "AppOpenMethod"); }
void AdSponsor::showVideoSponsorAds() { tell(kHostActivity, "showVideoSponsorAdsMethod"); }
void AdSponsor::showSponsorAds() { tell(kHostActivity, "showSponsorAdsMethod"); }

void AdSponsor::setFirebaseEvent(const std::string& name) {
  call_static({kHostActivity, "firebaseEvent", "(Ljava/lang/String;)V", {name}});
}

std::string AdSponsor::Show_Level_No(int level) {
  return call_static({kHostActivity, "Show_Level_call", "(I)Ljava/lang/String;", {level}});
}
