// The screen between two rooms.
#include "shell/next_level_screen.h"
#include "shell/shell_test.h"

namespace shell_test {
namespace {

class BetweenRooms : public ShellTest {
 protected:
  // LEVEL_NO names the room that the bar will open, so it is set before the screen is made.
  // Forgetting afterwards drops the arrival's own calls, among them an interstitial.
  void arrive(int level) {
    LEVEL_NO = level;
    go_to<LoadingScreen_Complete_New>();
    game->forget();
  }
};

// Seven ticks, from 0.8 s to 1.4 s, have passed at 1.45 s, hence 7 %, padded to three places. The
// room follows 11.3 s after arrival.
TEST_F(BetweenRooms, TheBarFillsAndOpensTheRoomWithNoInterstitial) {
  arrive(4);
  game->wait(0.6);
  EXPECT_THAT(texts(), IsEmpty());
  game->wait(0.85);
  EXPECT_THAT(texts(), ElementsAre("  7%"));
  EXPECT_NEAR(place_of("progress_bar_up_glomby.png").x, 577, 0.01);
  EXPECT_NEAR(time_until("BareRoom"), 11.3 - 1.45, kToTheStep);
  EXPECT_EQ(open_level(), 4);
  EXPECT_THAT(calls(), ElementsAre("hideNativeAds", "bannerAdTop", "rectangleBannerHide", "hide icon", "LevelPlay4"));
  EXPECT_THAT(sounds(), IsEmpty()) << "the music should play on";
}

TEST_F(BetweenRooms, EveryScreenAsksForARatingOncePastHalfIfAllowed) {
  RateUsManage = true;
  // The bar starts at 0.7 s, and its 52nd tick of 0.1 s finds 51 %.
  constexpr Seconds kPastHalf = 0.7 + 5.2;
  for (const int level : {2, 3}) {
    arrive(level);
    game->wait(kPastHalf - kStepSeconds);
    EXPECT_THAT(calls(), IsEmpty());
    game->step();
    EXPECT_THAT(calls(), ElementsAre("Review_Popup"));
    // Ends at 10.9 s, before the room opens at 11.3 s and adds calls of its own.
    game->wait(5);
    EXPECT_THAT(calls(), ElementsAre("Review_Popup"));
  }
}

// 678 steps are the 11.3 s of the bar at 60 a second. Whether the tap or the bar wins, only the
// room that opens may be counted.
TEST_F(BetweenRooms, ATapAtTheVeryEndOfTheBarCountsOnePlay) {
  for (int steps_early = 0; steps_early < 4; ++steps_early) {
    launch();
    arrive(4);
    // Looked up beforehand, because the list may be gone by the time of the tap.
    const Vec2 first_button = place_of(button_of(1));
    game->step(678 - steps_early);
    game->tap(first_button);
    game->wait(1);
    EXPECT_EQ(plays(1) + plays(4), 1) << steps_early;
    EXPECT_EQ(plays(open_level()), 1) << steps_early;
  }
}

// The wait outlasts the bar: no play is stored and the buttons still work.
TEST_F(BetweenRooms, ANumberThatIsNoLevelLeavesTheListAsTheWayOn) {
  arrive(99);
  game->wait(15);
  EXPECT_THAT(game->traced("store", "key"), IsEmpty());
  tap(button_of(1));
  EXPECT_EQ(open_level(), 1);
}

TEST_F(BetweenRooms, MoreGamesSilencesTheMusicUntilTheRoomOpens) {
  arrive(4);
  tap("Common_Channel_Button.png");
  EXPECT_THAT(calls(), ElementsAre("showVideoSponsorAdsMethod"));
  tap("more_button_fiexitqev.png");
  game->wait(5);
  EXPECT_THAT(calls(), ElementsAre("moreApps"));
  EXPECT_THAT(sounds(), ElementsAre("button_tap.mp3"));
  EXPECT_THAT(game->looping_clips(), IsEmpty());
  // The wait ends in the step in which the room arrives, so the music must already be back by
  // then.
  ASSERT_TRUE(arrives_at("BareRoom"));
  EXPECT_THAT(game->looping_clips(), ElementsAre("MM_Bg.mp3"));
}

}  // namespace
}  // namespace shell_test
