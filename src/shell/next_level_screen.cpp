/*
 * Runs a loading bar for about eleven seconds and then opens the room in LEVEL_NO. The base class
 * owns the bar, its number, the taps and the timers; the two screens give it a style, react to
 * each step in on_tick and open the room in Open_Level. One timer starts the filling, a second
 * moves it, and a third opens the room shortly after the bar is full. The screen with a level list
 * also lets the player pick another room before that.
 */
#include "shell/next_level_screen.h"

#include "ads/ads.h"
#include "shell/level_list.h"
#include "shell/levels.h"
#include "shell/menu.h"
#include "shell/music.h"

namespace {

constexpr int kFull = 100;

// Used when the player taps the list and does not wait for the bar. LevelList has already put the
// new choice in LEVEL_NO, so the count goes to the room that really opens.
void open_chosen_level() {
  raise_play_count(LEVEL_NO);
  QRVNativeJNI::hideNativeAds();
  Quorvel::showBannerAdsTop();
  Quorvel::showInterstitialAds();
  Quorvel::hideRectangleBanner();
  Quorvel::hideIconAd();
  open_room(LEVEL_NO);
}

}  // namespace

NextLevelScreen::NextLevelScreen(const Style& style) {
  add_sprite(style.background, kScreenCentre);
  more_games_ = add_sprite(style.more_games, {470, 70});
  more_games_->run(pulse(0.9F, 1));
  channel_ = add_channel_button(*this, {625, 80});
  add_bar(style.bar_slides_in);

  const TextStyle lettering{.font = "arlrdbd.ttf",
                            .size = style.text_size,
                            .outline = 2,
                            .outline_color = kWhite,
                            .shadow = Vec2{2, -2},
                            .bold = true,
                            .italic = true};
  number_ = add<Label>(std::string(style.first_text), lettering);
  number_->set_position({577, 315});
  number_->set_visible(false);

  loading_ = add_sprite("fix_loading_1.png", {577, 189}, {.visible = false});
  loading_->set_scale({0.9F, 1});
  // Appears after 0.5 s, at the moment a sliding bar sets off. The frame animation runs as a
  // separate action because it never ends.
  loading_->run(wait(0.5), show());
  loading_->run(forever(animate({"fix_loading_1.png", "fix_loading_2.png", "fix_loading_3.png"}, 0.3)));

  listen_for_taps(*this, [this](Vec2 point) { tapped(point); });
  // 0.7 s is the 0.5 s wait plus the 0.2 s slide in add_bar, so the filling starts when the bar is
  // in place. Change them together.
  schedule_once("progressbar_fill_start", 0.7, [this] { progressbar_fill_start(); });
}

void NextLevelScreen::add_bar(bool slides_in) {
  constexpr Vec2 kPlace{577, 250};
  Sprite* back = add_sprite("progress_bar_back_glomby.png", slides_in ? Vec2{-500, 100} : kPlace);
  back->set_scale({0.6F, 0.8F});
  if (slides_in) back->run(wait(0.5), move_to(kPlace, 0.2, Ease::ElasticInOut));
  // As a child of the back, the bar slides with it and takes on its scale. Its position is
  // therefore half the back's own size, which is the centre, and not a place on the screen.
  bar_ = back->add<ProgressTimer>("progress_bar_up_glomby.png", Fill::Rightward);
  bar_->set_position({back->size().width / 2, back->size().height / 2});
}

void NextLevelScreen::progressbar_fill_start() {
  number_->set_visible(true);
  schedule("progress_done", 0.1, [this] { progress_done(); });
}

void NextLevelScreen::progress_done() {
  // The bar itself holds the progress; there is no separate counter. Only whole numbers are stored
  // in it, so the cast loses nothing.
  const int percentage = static_cast<int>(bar_->percentage());
  // Called before the test for full, so a screen sees each value from 0 to 100 once. The hundredth
  // tick sets the bar to 100, and the next one reports it and finishes.
  on_tick(percentage);
  if (percentage < kFull) {
    bar_->set_percentage(percentage + 1);
    number_->set_text(three_wide(percentage + 1) + "%");
    return;
  }
  loading_->stop_actions();
  loading_->set_visible(false);
  // Without this the next tick would find the bar full again and schedule the opening once more.
  unschedule("progress_done");
  schedule_once("Open_Level", 0.5, [this] { Open_Level(); });
}

void NextLevelScreen::tapped(Vec2 point) {
  if (hit(more_games_, point)) {
    Quorvel::showMoreApps();
    // Ends the music as well as other sounds. The click is played afterwards, or it would be cut
    // off too.
    audio::stop_all();
    audio::play("button_tap.mp3");
    more_games_->run(scale_to(0.9F, 0.1), scale_to(1, 0.1));
  } else if (hit(channel_, point)) {
    open_channel();
  }
}

LoadingScreen_Complete_New::LoadingScreen_Complete_New()
    : NextLevelScreen({.background = "bg_filnaqev.png",
                       .more_games = "more_button_fiexitqev.png",
                       .first_text = "0",
                       .text_size = 37,
                       .bar_slides_in = true}) {
  QRVNativeJNI::showNativeAds();
  Quorvel::hideBannerAds();
  Quorvel::showInterstitialAds();
  Quorvel::removeQuorvelRewardListener();
  // Silences whatever the last scene left playing. The music must be started after this, and so
  // begins afresh.
  audio::stop_all();
  keep_music_playing();
  add<LevelList>(LevelList::side_column(), open_chosen_level);
}

void LoadingScreen_Complete_New::on_tick(int percentage) {
  // The first tick that can ask is the one reporting 51. On the game's first start RateUsManage is
  // false and the prompt is never shown.
  if (percentage <= 50 || !RateUsManage || asked_for_rating_) return;
  asked_for_rating_ = true;
  AdSponsor::RateGame();
}

// The bar ran out without a choice from the list, so LEVEL_NO is still what it was when this
// screen opened. If it is 0, neither the count nor the scene changes, because both calls ignore
// it.
void LoadingScreen_Complete_New::Open_Level() {
  QRVNativeJNI::hideNativeAds();
  Quorvel::showBannerAdsTop();
  Quorvel::hideRectangleBanner();
  Quorvel::hideIconAd();
  raise_play_count(LEVEL_NO);
  open_room(LEVEL_NO);
}

LoadingScreen_Complete::LoadingScreen_Complete()
    : NextLevelScreen({.background = "halvory_loading_screen_bg.png",
                       .more_games = "more_games_btn.png",
                       .first_text = "0%",
                       .text_size = 70,
                       .bar_slides_in = false}) {
  Quorvel::hideBannerAds();
  Quorvel::showInterstitialAds();
  add_sprite("fix_loading_title.png", {512, 533})->run(pulse(0.9F, 1));
  offer_corner_icon_ad(*this, {74, 690});
}

void LoadingScreen_Complete::on_tick(int percentage) {
  // Relies on the base class reporting 100 before it stops the timer. The number then disappears
  // along with the loading picture.
  if (percentage == kFull) hide_number();
}

void LoadingScreen_Complete::Open_Level() {
  // With no level set, the screen stays as it is and its ads are left alone. Unlike the screen
  // with the list, this one does not raise the play count.
  if (LEVEL_NO == 0) return;
  Quorvel::hideRectangleBanner();
  Quorvel::hideIconAd();
  Quorvel::showBannerAdsTop();
  open_room(LEVEL_NO);
}
