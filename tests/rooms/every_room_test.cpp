// Every room that has a script, played to its end by touches alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "playthrough/broken_assets.h"
#include "playthrough/player.h"

namespace playthrough {
namespace {

class EveryRoom : public testing::TestWithParam<int> {
 protected:
  static Failure play(const PlayOptions& options, const DriverOptions& setting = {}) {
    Driver driver(setting);
    driver.open_level(GetParam());
    return play_room(driver, GetParam(), options);
  }
};

TEST_P(EveryRoom, FinishesWhicheverObjectIsLast) {
  PlayOptions options{.order = {3, 1, 5, 2, 4}};
  for (int turn = 0; turn < 5; ++turn) {
    EXPECT_EQ(play(options), std::nullopt) << "with object " << options.order.back() << " last";
    std::ranges::rotate(options.order, options.order.begin() + 1);
  }
}

TEST_P(EveryRoom, FinishesUnderABannerInAWideWindow) {
  EXPECT_EQ(play({}, {.window = {1920, 1080}, .banner = 90}), std::nullopt);
}

TEST_P(EveryRoom, FinishesInSpiteOfMischief) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    EXPECT_EQ(play({.mischief = seed}, {.seed = seed}), std::nullopt) << "with seed " << seed;
  }
}

TEST_P(EveryRoom, NoAssetJamsItMissingOrGarbage) {
  // One in a hundred, spread over all that the room opens: `playthrough --level N --broken-assets` tries every one.
  EXPECT_EQ(play_with_broken_assets(GetParam(), {}, {.every = 100}), std::nullopt);
}

// From launch through the menus, every room, Next and the loading screens, and back to the kitchen.
TEST(House, PlaysThroughEveryRoomAndBackToTheFirst) {
  Driver driver;
  EXPECT_EQ(play_house(driver), std::nullopt);
}

std::vector<int> scripted_levels() {
  std::vector<int> levels;
  for (const auto& [level, script] : scripts()) levels.push_back(level);
  return levels;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryRoom);
INSTANTIATE_TEST_SUITE_P(Level, EveryRoom, testing::ValuesIn(scripted_levels()), testing::PrintToStringParamName());

}  // namespace
}  // namespace playthrough
