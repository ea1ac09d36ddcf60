// The three screens that nothing leads to at present.
#include "shell/exit_pop_up.h"
#include "shell/level_grid_screen.h"
#include "shell/next_level_screen.h"
#include "shell/shell_test.h"

namespace shell_test {
namespace {

using SpareScreens = ShellTest;

// At 3.3 s all ten frames have made their sound, but a tap is still ignored. The failed wait of
// one second gives the grid time to become ready for the same tap. No "LevelPlay7" is among the
// calls: the grid does not count plays.
TEST_F(SpareScreens, TheGridOpensALevelOnceItsFramesAreUp) {
  go_to<LevelScreen>();
  game->wait(3.3);
  EXPECT_EQ(game->times_played("Panel Entry.mp3"), 10);
  tap("fix_level_frame_7s.png");
  EXPECT_FALSE(arrives_at("BareRoom", 1));
  tap("fix_level_frame_7s.png");
  EXPECT_TRUE(arrives_at("BareRoom", 1));
  EXPECT_EQ(open_level(), 7);
  EXPECT_THAT(calls(), ElementsAre("interstitialAd", "rectangleBannerHide", "bannerAdTop", "hide icon"));
}

TEST_F(SpareScreens, TheGridGoesHomeByButtonOrKey) {
  go_to<LevelScreen>();
  tap("home_btn.png");
  EXPECT_TRUE(arrives_at("MainScreen", 1));
  go_to<LevelScreen>();
  game->key();
  EXPECT_TRUE(arrives_at("MainScreen", 1));
}

// The overlay is added to the running scene and is no scene itself, so room() still finds the room
// beneath. One tap in all at the end shows that the touch on No did not reach the room either.
TEST_F(SpareScreens, TheOverlayTakesEveryTouchUntilItIsAnswered) {
  game->open_level(3);
  director().running_scene()->add<Exit_PopUp_Ad_View>();
  game->tap(kScreenCentre);
  EXPECT_EQ(room()->taps, 0);
  tap("fix_no_btn.png");
  EXPECT_THAT(calls(), ElementsAre("bannerAdTop", "rectangleBannerHide"));
  game->tap(kScreenCentre);
  EXPECT_EQ(room()->taps, 1);

  director().running_scene()->add<Exit_PopUp_Ad_View>();
  tap("fix_yes_btn.png");
  EXPECT_EQ(scene_name(), "LevelScreenScrollNew");
}

// Rating is allowed here, so the absence of "Review_Popup" is the screen's own doing. The room
// comes after 11 + 0.3 = 11.3 s.
TEST_F(SpareScreens, ThePlainLoadingScreenNeitherAsksNorCounts) {
  LEVEL_NO = 6;
  RateUsManage = true;
  go_to<LoadingScreen_Complete>();
  game->wait(11);
  EXPECT_THAT(texts(), IsEmpty());
  EXPECT_NEAR(time_until("BareRoom"), 0.3, kToTheStep);
  EXPECT_EQ(open_level(), 6);
  EXPECT_THAT(calls(), ElementsAre("hideBanner", "interstitialAd", "isIconLoaded", "hide icon", "rectangleBannerHide",
                                   "hide icon", "bannerAdTop"));
}

}  // namespace
}  // namespace shell_test
