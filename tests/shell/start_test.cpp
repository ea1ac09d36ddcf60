// From launch to the level list.
#include <unistd.h>

#include <filesystem>

#include "shell/main_screen.h"
#include "shell/shell_test.h"

namespace shell_test {
namespace {

using FirstLoading = ShellTest;
using TitleMenu = ShellTest;

// The last three calls are already the main screen's arrival; the first three belong to the
// loading.
TEST_F(FirstLoading, RacesOnceAnInterstitialIsReady) {
  EXPECT_NEAR(time_until("MainScreen"), 8.45, kToTheStep);
  EXPECT_THAT(calls(), ElementsAre("isLoadinterstitialAd", "AppOpenMethod", "FirstTimeRateUs", "hideNativeAds",
                                   "isIconLoaded", "hide icon"));
  EXPECT_THAT(game->looping_clips(), ElementsAre("MM_Bg.mp3"));
}

// With no interstitial the whole wait is 62.5 s, of which 3 + 3.8 = 6.8 s are gone when the number
// is read. The number and its percent sign are separate labels here.
TEST_F(FirstLoading, CreepsWithoutOneAndShowsItsNumber) {
  game->ads().set_answer("isLoadinterstitialAd", "NO");
  game->wait(3);
  EXPECT_THAT(texts(), IsEmpty());
  game->wait(3.8);
  EXPECT_THAT(texts(), ElementsAre("  7", "%"));
  EXPECT_NEAR(time_until("MainScreen"), 62.5 - 6.8, kToTheStep);
}

// The clock is read after the return, so the 20 s away must not shorten the loading at all.
TEST_F(FirstLoading, StandsStillInTheBackground) {
  game->background();
  game->wait(20);
  game->foreground();
  EXPECT_NEAR(time_until("MainScreen"), 8.45, kToTheStep);
}

TEST_F(FirstLoading, AKeyQuitsHereButNotLater) {
  game->key();
  game->step();
  EXPECT_TRUE(director().ended());

  // The key has ended the director, so the second half needs a new game.
  launch();
  ASSERT_TRUE(arrives_at("MainScreen"));
  game->key();
  game->step();
  EXPECT_EQ(scene_name(), "MainScreen");
}

// The second tap goes through the driver, which keeps the trace, so a repeated sound or a second
// opening of the list would be seen. The two seconds give one time to happen.
TEST_F(TitleMenu, PlayOpensTheListOnceHoweverOftenItIsTapped) {
  go_to<MainScreen>();
  const Seconds tapped = tap("fix_button.png");
  game->tap(place_of("fix_button.png"));
  EXPECT_NEAR(time_since(tapped, "LevelScreenScrollNew"), 0.4, kToTheStep);
  game->wait(2);
  EXPECT_EQ(game->times_played("magical_sound_5.mp3"), 1);
  EXPECT_THAT(calls(), ElementsAre("showNativeAds", "hide icon", "hideBanner"));
  EXPECT_THAT(game->looping_clips(), ElementsAre("MM_Bg.mp3"));
}

TEST_F(TitleMenu, TheSmallButtonsLeadToTheJavaSide) {
  go_to<MainScreen>();
  tap("Common_Channel_Button.png");
  EXPECT_THAT(calls(), ElementsAre("showVideoSponsorAdsMethod"));
  EXPECT_THAT(sounds(), ElementsAre("chat.mp3"));
  tap("more_games_btn.png");
  EXPECT_THAT(calls(), ElementsAre("moreApps"));
  EXPECT_THAT(sounds(), ElementsAre("Tap_Button.mp3"));
}

TEST_F(TitleMenu, ShowsAnIconAdOnlyIfOneIsLoaded) {
  go_to<MainScreen>();
  EXPECT_EQ(find("ad_btn.png"), nullptr);

  game->ads().set_answer("isIconLoaded", "YES");
  // The screen asks for the icon on arrival, so it has to be made again to notice the new answer.
  go_to<MainScreen>();
  EXPECT_THAT(calls(), ElementsAre("hideNativeAds", "isIconLoaded", "showIconAd 20 23 100 100"));
  EXPECT_EQ(place_of("ad_btn.png"), (Vec2{70, 690}));
}

// The process id keeps test runs at the same time out of each other's folders.
class Restart : public ShellTest {
 protected:
  ~Restart() override { std::filesystem::remove_all(folder); }
  const std::string folder = testing::TempDir() + "pellowindra-restart-" + std::to_string(getpid());
};

TEST_F(Restart, KeepsPlayCountsBadgesOrderAndTheFirstStart) {
  // The base class has launched once without this folder, so the game starts again with it.
  launch({.store = folder});
  walk_to_level_list();
  EXPECT_FALSE(RateUsManage);
  tap(button_of(1));

  // launch() sets RateUsManage back to false, so finding it true later must come from the store.
  launch({.store = folder});
  walk_to_level_list();
  EXPECT_TRUE(RateUsManage);
  // The first child of a button is its badge, which is gone once the level has been played.
  EXPECT_FALSE(find(button_of(1))->children().at(0)->visible());
  EXPECT_TRUE(find(button_of(2))->children().at(0)->visible());

  tap(button_of(1));
  EXPECT_EQ(plays(1), 2);
  tap("game_button_fiuitqev.png");
  // Level 1 now has two plays and level 2 none, so level 2 takes the play area's first slot.
  EXPECT_EQ(find(button_of(2))->position(), (Vec2{119, 832}));
}

}  // namespace
}  // namespace shell_test
