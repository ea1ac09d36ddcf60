// What the shell does in a room: the banner check, the coin panel, and the two screens that the panel pushes.
#include "shell/shell_test.h"

namespace shell_test {
namespace {

constexpr const char* kGameButton = "game_button_fiuitqev.png";
constexpr const char* kLevelButton = "lvl_scrn_btn.png";
constexpr const char* kNext = "nxt_btn.png";
constexpr const char* kMoreGames = "more_games_btn.png";
constexpr const char* kClose = "close_button_fiuitqev.png";
constexpr const char* kYes = "yes_button_fiexitqev.png";
constexpr const char* kNo = "no_button_fiexitqev.png";

class InARoom : public ShellTest {
 protected:
  // The base class has launched the game by now, so this goes straight to a room without the
  // menus.
  InARoom() { game->open_level(3); }

  void open_pop_up() {
    tap(kLevelButton);
    // A failed ASSERT only leaves this helper; the calling test carries on.
    ASSERT_TRUE(arrives_at("Exit_PopUp_Ad_View_New", 1));
  }

  // Both fingers come down in one step, and lift in the next.
  void tap_together(const std::string& first, const std::string& second) {
    game->forget();
    game->down(place_of(first), 0);
    game->down(place_of(second), 1);
    game->step();
    game->up(0);
    game->up(1);
    game->step(2);
  }
};

// The second look, three seconds later, shows that the music is not started again on top of
// itself.
TEST_F(InARoom, StoppedMusicIsBackWithinASecond) {
  audio::stop_all();
  game->wait(1);
  EXPECT_THAT(game->looping_clips(), ElementsAre("MM_Bg.mp3"));
  game->wait(3);
  EXPECT_THAT(game->looping_clips(), ElementsAre("MM_Bg.mp3"));
}

// The window has two pixels to a point, so 384 pixels are 192 points and leave 768 - 192 = 576, a
// scale of 0.75. The later banner of 100 pixels must not change that. The button moves with the
// room, from a height of 718 to 538.5, so a tap at the old place misses.
TEST_F(InARoom, TheFirstBannerSqueezesTheRoomOnceAndTheButtonsFollow) {
  launch({.window = {2048, 1536}});
  game->open_level(3);
  game->wait(2);
  EXPECT_EQ(room()->scale(), (Vec2{1, 1}));
  for (const int pixels : {384, 100}) {
    game->ads().set_banner_height(pixels);
    game->wait(1);
    EXPECT_EQ(room()->screen_box(), (Rect{0, 0, 1024, 576}));
  }
  game->tap({49, 718});
  EXPECT_EQ(open_level(), 3);
  game->tap({49, 718 * 0.75F});
  EXPECT_EQ(scene_name(), "PlayArea_NewScreen");
}

TEST_F(InARoom, NextWaitsForTheRoomAndThenAdvancesOneLevel) {
  // Level 10 is the last, so Next wraps round to 1.
  for (const auto& [level, next] : {std::pair(3, 4), std::pair(10, 1)}) {
    game->open_level(level);
    EXPECT_EQ(find(kNext), nullptr);
    room()->panel->Enter_Next_Btn();
    EXPECT_EQ(place_of(kNext), (Vec2{875, 718}));
    const Seconds tapped = tap(kNext);
    // Falls within the 0.4 s before the screen changes. It must neither play the sound again nor
    // advance LEVEL_NO a second time.
    game->tap(place_of(kNext));
    EXPECT_NEAR(time_since(tapped, "LoadingScreen_Complete_New"), 0.4, kToTheStep);
    EXPECT_EQ(game->times_played("tapbutton.mp3"), 1);
    EXPECT_EQ(LEVEL_NO, next);
  }
}

TEST_F(InARoom, MoreGamesHoldsNextBackForASecondAndTheRoomHearsBothTaps) {
  room()->panel->Enter_Next_Btn();
  room()->panel->move_more_games_left();
  game->forget();
  game->tap({149, 718});
  EXPECT_THAT(calls(), ElementsAre("moreApps"));
  tap(kNext);
  EXPECT_EQ(room()->taps, 2);
  // This wait is also what lets the second of holding back run out, so that the next tap counts.
  EXPECT_FALSE(arrives_at("LoadingScreen_Complete_New", 1));
  tap(kNext);
  EXPECT_TRUE(arrives_at("LoadingScreen_Complete_New", 1));
}

// Next normally takes 0.4 s, but here the pop-up covers the room first. The change must wait for
// as long as the pop-up stays, with LEVEL_NO untouched, and go through once the room is back.
TEST_F(InARoom, NextTappedUnderAnOpeningPopUpGoesOnAfterNo) {
  room()->panel->Enter_Next_Btn();
  tap(kLevelButton);
  tap(kNext);
  ASSERT_TRUE(arrives_at("Exit_PopUp_Ad_View_New", 1));
  game->wait(3);
  EXPECT_EQ(LEVEL_NO, 3);
  tap(kNo);
  EXPECT_TRUE(arrives_at("LoadingScreen_Complete_New", 1));
  EXPECT_EQ(LEVEL_NO, 4);
}

// The same pointer afterwards means that the room was kept, not built again. A second close would
// show up as doubled calls.
TEST_F(InARoom, TwoFingersOpenThePlayAreaOnceAndCloseItOnce) {
  const BareRoom* before = room();
  tap_together(kGameButton, kGameButton);
  EXPECT_EQ(director().scene_count(), 2U);
  tap_together(kClose, kClose);
  EXPECT_EQ(room(), before);
  EXPECT_THAT(calls(), ElementsAre("hide icon", "bannerAdTop"));
}

TEST_F(InARoom, ThePlayAreaFramesItsIconAdAndOpensMoreGamesOnceASecond) {
  game->ads().set_answer("isIconLoaded", "YES");
  tap(kGameButton);
  EXPECT_THAT(calls(), ElementsAre("hideBanner", "hide icon", "isIconLoaded", "showIconAd 30 51 100 100"));
  EXPECT_EQ(find("Frame_qev.png")->position(), (Vec2{80, 657}));

  game->forget();
  // The taps come at about 0, 0.8 and 1.1 s. The second is within a second of the first and is
  // ignored; the third is not, which makes two.
  for (const Seconds pause : {0.8, 0.3, 0.0}) {
    game->tap({60, 70});
    game->wait(pause);
  }
  EXPECT_THAT(calls(), ElementsAre("moreApps", "moreApps"));
  EXPECT_EQ(game->times_played("button_touch.ogg"), 2);
}

TEST_F(InARoom, NoReturnsOnTouchDown) {
  const BareRoom* before = room();
  tap(kLevelButton);
  // Taps the level button a second time while the first tap is still taking effect. The last check
  // makes sure that this does not bring up another pop-up after No.
  open_pop_up();
  tap("more_button_fiexitqev.png");
  EXPECT_THAT(calls(), ElementsAre("moreApps"));

  game->forget();
  // Only a touch down, with no lift, so the return cannot be waiting for the finger to leave.
  game->down(place_of(kNo));
  game->step();
  EXPECT_EQ(room(), before);
  EXPECT_THAT(calls(), ElementsAre("rectangleBannerHide", "bannerAdTop"));
  EXPECT_FALSE(arrives_at("Exit_PopUp_Ad_View_New", 1)) << "the second tap on the level button counted";
}

// Two clips are needed because each check stops the one that it asks about. The first must outlast
// 30 s under the screen, so it was held; the second must be over 30 s after the return, so it went
// on.
TEST_F(InARoom, ItsSoundsWaitUnderBothScreensAndThenPlayOut) {
  // Stopping a clip leaves a trace only if it has not played out.
  const auto lasts_half_a_minute = [this](audio::SoundId clip) {
    game->wait(30);
    game->forget();
    audio::stop(clip);
    return !game->events().empty();
  };
  for (const auto& [way_in, way_out] : {std::pair(kGameButton, kClose), std::pair(kLevelButton, kNo)}) {
    const audio::SoundId first = audio::play("cheer.mp3");
    const audio::SoundId second = audio::play("cheer.mp3");
    tap(way_in);
    EXPECT_TRUE(lasts_half_a_minute(first)) << way_in;
    tap(way_out);
    EXPECT_FALSE(lasts_half_a_minute(second)) << way_out;
  }
}

// No acts on touch down, yet Yes must win when both come in one step. The last three calls are the
// list's own arrival; those before them belong to the pop-up.
TEST_F(InARoom, YesLeavesForTheListEvenWithNoOnItsHeels) {
  audio::loop("welding.mp3");
  open_pop_up();
  tap_together(kYes, kNo);
  EXPECT_EQ(scene_name(), "LevelScreenScrollNew");
  EXPECT_EQ(BareRoom::alive, 0);
  EXPECT_THAT(calls(), ElementsAre("interstitialAd", "rectangleBannerHide", "hideBanner", "hide icon", "showNativeAds",
                                   "hide icon", "hideBanner"));
  EXPECT_THAT(game->looping_clips(), ElementsAre("MM_Bg.mp3"));
}

}  // namespace
}  // namespace shell_test
