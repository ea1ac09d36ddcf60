// What each call looks like from Java is tested in a real virtual machine, by tests/hosts/java.
#include "ads/ads.h"

#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "engine/bare_game.h"
#include "hosts/desktop/stand_in_ads.h"

namespace {

using testing::ElementsAre;
using Arguments = std::vector<engine::TraceArgument>;

// Writes down each report in order, with a space after each word, so one string comparison checks
// both which reports came and their order.
struct Listener final : QuorvelRewardListener {
  void onRewardAdLoaded() override { heard += "loaded "; }
  void onRewardAdFailedToLoad() override { heard += "failed "; }
  void onUserEarnedReward() override { heard += "earned "; }
  std::string heard;
};

class Ads : public BareGame {
 protected:
  // LockManage is a global that outlives a test, so it is cleared before the launch here and again
  // in the destructor.
  Ads() {
    LockManage = false;
    launch();
  }
  ~Ads() override { LockManage = false; }

  // As a member it exists before the constructor's body launches the game.
  StandInAds java_;
};

TEST_F(Ads, OnlyAnExactYesIsReady) {
  for (const std::string text : {"YES", "yes", "YES ", "NO", ""}) {
    java_.set_answer("isIconLoaded", text);
    EXPECT_EQ(Quorvel::isIconADLoaded(), text == "YES") << text;
  }
}

TEST_F(Ads, TheBannerHeightIsTheLeadingNumber) {
  // Leading spaces and a sign are accepted, and reading stops at the first character that is no
  // digit. Text without a leading number gives 0, and a number too large for an int gives INT_MAX.
  const std::pair<const char*, int> cases[] = {{" 90", 90}, {"90.5", 90}, {"+50dp", 50}, {"-3", -3},
                                               {"", 0},     {" ", 0},     {"h90", 0},    {"99999999999", INT_MAX}};
  for (const auto& [text, height] : cases) {
    java_.set_answer("bannerHeight", text);
    EXPECT_EQ(Quorvel::getBannerHeight(), height) << text;
  }
}

TEST_F(Ads, TheIconAdIsPlacedInPixelsFromTheTopLeft) {
  // The point is the ad's centre, measured from the bottom. At twice the design size of 1024 by
  // 768, x is (70 - 50) * 2 = 40 and y is (768 - 695 - 50) * 2 = 46. At 1920 by 1080 the axes
  // scale by 1.875 and 1.40625, and fractions are dropped: 37.5 becomes 37.
  const struct {
    engine::Size frame;
    Arguments shown;
    Arguments hidden;
  } cases[] = {{{2048, 1536}, {40, 46, 200, 200}, {0, 1536, 0, 0}},
               {{1920, 1080}, {37, 32, 187, 140}, {0, 1080, 0, 0}}};
  for (const auto& [frame, shown, hidden] : cases) {
    options_.window = frame;
    launch();
    Quorvel::showIconAd(70, 695, 100, 100);
    Quorvel::hideIconAd();
    EXPECT_THAT(traced<Arguments>("java", "args"), ElementsAre(shown, hidden));
  }
}

TEST_F(Ads, OnlyALoadedVideoSetsTheFlagAndItNeedsNoListener) {
  report_reward_event(RewardEvent::FailedToLoad);
  report_reward_event(RewardEvent::Earned);
  EXPECT_FALSE(LockManage);
  report_reward_event(RewardEvent::Loaded);
  EXPECT_TRUE(LockManage);
}

// The second registration replaces the first, so the first listener's end must leave the pointer
// alone. Only the end of the registered one clears it.
TEST_F(Ads, ADyingListenerEndsItsOwnRegistrationOnly) {
  auto first = std::make_unique<Listener>();
  auto second = std::make_unique<Listener>();
  Quorvel::setQuorvelRewardListener(first.get());
  Quorvel::setQuorvelRewardListener(second.get());
  first.reset();
  report_reward_event(RewardEvent::Earned);
  EXPECT_EQ(second->heard, "earned ");
  second.reset();
  EXPECT_EQ(quorvelRewardListener, nullptr);
}

TEST_F(Ads, AnotherThreadsReportWaitsForTheEngineAndFindsTheListenerOfThatTime) {
  Listener before;
  Listener after;
  Quorvel::setQuorvelRewardListener(&before);
  // A video plays over the game, so its report comes while the game is in the background.
  engine::host::enter_background();
  std::thread([] {
    report_reward_event(RewardEvent::Loaded);
    report_reward_event(RewardEvent::Earned);
  }).join();
  // Steps taken in the background deliver nothing, so the flag is still clear.
  wait(1);
  EXPECT_FALSE(LockManage);

  // The listener is looked up on delivery, not on report, so the one registered now hears both
  // events, in their order.
  Quorvel::setQuorvelRewardListener(&after);
  engine::host::enter_foreground();
  engine::director().step();
  EXPECT_EQ(before.heard, "");
  EXPECT_EQ(after.heard, "loaded earned ");
}

}  // namespace
