/*
 * Registers itself as the Java side and answers calls from a map of texts by method name; a method
 * without an entry gets an empty string.
 */
#include "hosts/desktop/stand_in_ads.h"

#include <utility>

StandInAds::StandInAds() { engine::java::set_side(this); }

StandInAds::~StandInAds() {
  // Leaves alone a side that has been set since.
  if (engine::java::side() == this) engine::java::set_side(nullptr);
}

void StandInAds::set_banner_height(int pixels) { set_answer("bannerHeight", std::to_string(pixels)); }

void StandInAds::set_answer(const std::string& method, std::string text) { answers_[method] = std::move(text); }

std::string StandInAds::answer(const engine::java::Call& call) {
  const auto found = answers_.find(call.method);
  return found != answers_.end() ? found->second : std::string();
}
