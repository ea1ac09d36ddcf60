#pragma once

#include <map>
#include <string>

#include "engine/java.h"

// Takes the Java side's place for as long as it lives. It shows no ads and never loads a video. It says that an
// interstitial is ready, because the first screen would wait a minute for one, and that the banner has no height.
class StandInAds : public engine::java::Side {
 public:
  StandInAds();
  StandInAds(const StandInAds&) = delete;
  StandInAds& operator=(const StandInAds&) = delete;
  ~StandInAds() override;

  void set_banner_height(int pixels);
  // What the Java method of this name returns from now on, as in set_answer("isIconLoaded", "YES").
  void set_answer(const std::string& method, std::string text);

  std::string answer(const engine::java::Call& call) override;

 private:
  std::map<std::string, std::string> answers_{{"isLoadinterstitialAd", "YES"}, {"bannerHeight", "0"}};
};
