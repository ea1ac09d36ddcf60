// The four lists of levels.
#include <algorithm>
#include <limits>

#include "ads/ads.h"
#include "shell/exit_pop_up.h"
#include "shell/level_list_screen.h"
#include "shell/next_level_screen.h"
#include "shell/play_area_screen.h"
#include "shell/shell_test.h"

namespace shell_test {
namespace {

// All four lists draw their scroll thumb with this picture, so one name serves every case below.
constexpr const char* kThumb = "scroll_use_filnaqev.png";

// One list and what it should do. The calls are compared whole and in order, so an extra, absent
// or swapped one fails the test. The thumb heights are in points with y growing upwards, so the
// top is the larger number.
struct Site {
  std::string name;
  RoomFactory make;
  Names calls_on_arrival;
  Names calls_on_choosing_level_2;
  float thumb_top;
  float thumb_bottom;
};

// Names such as "LevelPlay2" in these lists are store keys, not Java methods: calls() mixes both,
// which pins down when the play is counted among the ad calls.
const std::vector<Site> kSites{
    {"LevelList",
     make_room<LevelScreenScrollNew>,
     {"showNativeAds", "hide icon", "hideBanner"},
     {"hideNativeAds", "bannerAdTop", "interstitialAd", "hide icon", "LevelPlay2"},
     476,
     193},
    {"PlayArea",
     make_room<PlayArea_NewScreen>,
     {"hideBanner", "hide icon", "isIconLoaded", "hide icon"},
     {"bannerAdTop", "interstitialAd", "hide icon", "rectangleBannerHide", "LevelPlay2"},
     437,
     127},
    {"ExitPopUp",
     make_room<Exit_PopUp_Ad_View_New>,
     {"showRectangleBanner 4", "hideBanner", "hide icon"},
     {"LevelPlay2", "interstitialAd", "hide icon", "rectangleBannerHide", "bannerAdTop"},
     531,
     235},
    {"NextLevel",
     make_room<LoadingScreen_Complete_New>,
     {"showNativeAds", "hideBanner", "interstitialAd"},
     {"LevelPlay2", "hideNativeAds", "bannerAdTop", "interstitialAd", "rectangleBannerHide", "hide icon"},
     531,
     235},
};

// GoogleTest finds this through the type's namespace and prints the name in a failure instead of
// the raw bytes of a Site.
void PrintTo(const Site& site, std::ostream* out) { *out << site.name; }

class EveryList : public ShellTest, public testing::WithParamInterface<Site> {
 protected:
  // Over a room, so that there is something to leave behind.
  void open_list() {
    // Level 5 is chosen by none of the tests below, so open_level() cannot match by way of the
    // room left behind.
    game->open_level(5);
    game->forget();
    director().push(GetParam().make());
    // Long enough for the main list's opening glide, which ends 1.3 s after arrival; before that
    // its buttons are still moving.
    game->wait(1.5);
  }
};

INSTANTIATE_TEST_SUITE_P(Shell, EveryList, testing::ValuesIn(kSites));

// The listener and the welding loop are planted as leftovers: arriving must clear the first,
// choosing a level must stop the second. A scene count of 1 shows that the room under the list
// went too.
TEST_P(EveryList, MakesItsAdCallsInOrderAndLeavesOnlyTheNewRoom) {
  struct Listener : QuorvelRewardListener {
  } listener;
  Quorvel::setQuorvelRewardListener(&listener);
  open_list();
  EXPECT_EQ(calls(), GetParam().calls_on_arrival);
  EXPECT_EQ(quorvelRewardListener, nullptr);

  audio::loop("welding.mp3");
  tap(button_of(2));
  EXPECT_EQ(calls(), GetParam().calls_on_choosing_level_2);
  EXPECT_EQ(open_level(), 2);
  EXPECT_EQ(LEVEL_NO, 2);
  EXPECT_EQ(plays(2), 1);
  EXPECT_THAT(game->looping_clips(), ElementsAre("MM_Bg.mp3"));
  EXPECT_EQ(BareRoom::alive, 1);
  EXPECT_EQ(director().scene_count(), 1U);
}

// Nothing opens on touch down. Finger 0 lifts first, so level 1 wins, and level 2 must not even be
// counted as played.
TEST_P(EveryList, TwoFingersOpenOneLevel) {
  open_list();
  game->down(place_of(button_of(1)), 0);
  game->down(place_of(button_of(2)), 1);
  game->step();
  EXPECT_EQ(open_level(), 0);
  game->up(0);
  game->up(1);
  game->step(2);
  EXPECT_EQ(open_level(), 1);
  EXPECT_EQ(plays(2), 0);
}

// The finger moves up by 400 points, which brings the lower rows into view. During a drag the
// thumb may overshoot its lowest place by up to 10 points, but it must settle there afterwards. No
// drag may count as choosing a level.
TEST_P(EveryList, ADragScrollsToTheLastLevelWithTheThumbOnItsTrack) {
  open_list();
  EXPECT_NEAR(place_of(kThumb).y, GetParam().thumb_top, 1);
  const float x = place_of(button_of(1)).x;
  for (int drags = 0; drags < 5; ++drags) {
    game->drag({x, 100}, {x, 500});
    EXPECT_GE(place_of(kThumb).y, GetParam().thumb_bottom - 10);
  }
  game->wait(2);
  EXPECT_EQ(open_level(), 0);
  EXPECT_NEAR(place_of(kThumb).y, GetParam().thumb_bottom, 1);

  // The play area's lowest slot is its sixth.
  const int last = GetParam().name == "PlayArea" ? 6 : 10;
  tap(button_of(last));
  EXPECT_EQ(open_level(), last);
}

class Lists : public ShellTest {
 protected:
  // Row by row, from the top left.
  static std::vector<int> reading_order() {
    std::vector<int> levels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Sorts by the pair of negated y and x: the highest row comes first, and within a row the
    // leftmost button.
    std::ranges::sort(levels, {}, [](int level) {
      const Vec2 place = place_of(button_of(level));
      return std::pair(-place.y, place.x);
    });
    return levels;
  }
};

// Levels never played keep their number order, then comes 4 with one play and 1 with two. The play
// area uses the same order but lays it out differently: read row by row, its slots are 1, 10, 2,
// 9, 3, 8, 4, 7, 5, 6.
TEST_F(Lists, AllButTheMainOnePutTheLeastPlayedFirst) {
  set_plays(1, 2);
  set_plays(4, 1);
  go_to<LevelScreenScrollNew>();
  EXPECT_THAT(reading_order(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  go_to<LoadingScreen_Complete_New>();
  EXPECT_THAT(reading_order(), ElementsAre(2, 3, 5, 6, 7, 8, 9, 10, 4, 1));
  go_to<Exit_PopUp_Ad_View_New>();
  EXPECT_THAT(reading_order(), ElementsAre(2, 3, 5, 6, 7, 8, 9, 10, 4, 1));
  go_to<PlayArea_NewScreen>();
  EXPECT_THAT(reading_order(), ElementsAre(2, 1, 3, 4, 5, 10, 6, 9, 7, 8));
}

TEST_F(Lists, TheMainOneOpensAtTheBottomAndGlidesUp) {
  go_to<LevelScreenScrollNew>();
  game->wait(0.3);
  EXPECT_NEAR(place_of(button_of(10)).y, 243.5, 0.01);
  EXPECT_EQ(place_of(kThumb).y, 193);
  // Half way up in half the glide, to the step: the thumb runs 5 points a step.
  game->wait(0.5);
  EXPECT_NEAR(place_of(kThumb).y, 326, 1);
  // Stops one step short of 1.3 s. Button 1 comes down from above, so it must still be higher than
  // its resting place, and the very next step must land it.
  game->wait(0.5 - kStepSeconds);
  EXPECT_GT(place_of(button_of(1)).y, 547.5);
  game->step();
  EXPECT_NEAR(place_of(button_of(1)).y, 547.5, 0.01);
}

TEST_F(Lists, ALevelWithNoRoomOpensNothing) {
  // This has to follow launch(), which the fixture's constructor has already run and which fills
  // the table.
  set_room_table({});
  walk_to_level_list();
  tap(button_of(1));
  EXPECT_EQ(scene_name(), "LevelScreenScrollNew");
}

// One more play would overflow the int, so the count has to stay at its largest value.
TEST_F(Lists, TheLargestCountDoesNotWrap) {
  set_plays(1, std::numeric_limits<int>::max());
  walk_to_level_list();
  tap(button_of(1));
  EXPECT_EQ(plays(1), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace shell_test
