// The game's calls to the Java side. Each is passed on as it is, and the Java side decides what to show. A method that
// is missing there does nothing, and reads as false, 0 or empty text.
#pragma once

#include <memory>
#include <string>

#include "ads/reward_listener.h"
#include "engine/scene.h"

// The ad SDK's bridge class.
class Quorvel {
 public:
  // Where on the screen a position lies is for the Java side to say.
  enum rectangleBannerPostion : int { kPopUpPosition = 4 };

  Quorvel() = delete;

  static bool isIconADLoaded();
  static bool isInterstitalADLoaded();
  static bool isOverlayADLoaded();

  static void ShowOverlayAD();
  static void showMoreApps();
  static void showAppOpenAD();
  static void showInterstitialAds();

  static void showBannerAdsTop();
  static void showBannerAdsBottom();
  static void hideBannerAds();
  // In device pixels.
  static int getBannerHeight();

  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();

  // The ad's centre and size, in design points.
  static void showIconAd(float x, float y, float w, float h);
  static void hideIconAd();

  // The registered listener hears how it went.
  static void showRewardAds();
  // Replaces any earlier one.
  static void setQuorvelRewardListener(QuorvelRewardListener* listener);
  static void removeQuorvelRewardListener();
};

// The native-ad class.
class QRVNativeJNI : public engine::Scene {
 public:
  static std::unique_ptr<engine::Scene> scene() { return std::make_unique<QRVNativeJNI>(); }

  static void showNativeAds();
  static void hideNativeAds();
};

// The host activity.
class AdSponsor : public engine::Scene {
 public:
  static std::unique_ptr<engine::Scene> scene() { return std::make_unique<AdSponsor>(); }

  static void RateGame();
  static void AppOpenMethod();
  static void showVideoSponsorAds();
  static void showSponsorAds();
  static void setFirebaseEvent(const std::string& name);
  static std::string Show_Level_No(int level);
};
