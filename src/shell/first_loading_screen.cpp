/*
 * Fills a bar one per cent at a time and then replaces itself with the main screen. The title's
 * animation ends by starting two timers: one moves the bar, the other asks once a second whether
 * an interstitial ad is loaded. A loaded ad changes only the speed of the first timer, so the
 * count in `ticks_` carries on from where it was. At 100 both timers stop and the main screen
 * opens, with or without an ad.
 */
#include "shell/first_loading_screen.h"

#include "ads/ads.h"
#include "shell/game_state.h"
#include "shell/main_screen.h"
#include "shell/menu.h"
#include "shell/music.h"

namespace {

constexpr Vec2 kBarPlace{512, 150};
constexpr Color kBlue{42, 92, 168};
constexpr std::string_view kStartedBefore = "FirstTimeRateUs";

}  // namespace

Pev_LodingScreen::Pev_LodingScreen() {
  keep_music_playing();

  add_sprite("WPX_LS_BG.png", kScreenCentre)->set_scale({1.5F, 1});
  Sprite* title = add_sprite("WPX_LS_Title.png", {512, 533});
  add_sprite("WPX_LS_Pro_1.png", kBarPlace)->run(move_to(kBarPlace, 0.5, Ease::BackInOut));
  bar_ = add<ProgressTimer>("WPX_LS_Pro_2.png", Fill::Rightward);
  bar_->set_position(kBarPlace);
  number_ = add_label("0", {500, 233});
  per_cent_ = add_label("%", {575, 233});
  loading_text_ = add_sprite("WPX_LS_L_Text_1.png", {512, 75});
  loading_text_->run(forever(animate({"WPX_LS_L_Text_2.png", "WPX_LS_L_Text_3.png", "WPX_LS_L_Text_4.png"}, 0.2)));
  play_ = add_sprite("WPX_LS_Play_Btn.png", {-588, 300});
  more_apps_ = add_sprite("WPX_LS_Play_Btn.png", {1850, 75});

  // The title flips about its upright axis, and then the bar starts.
  title->run(wait(1), scale_to(1, 0.5), scale_to({0, 1}, 0.5), scale_to(1, 0.5), [this] { progressbar_fill_start(); });

  listen_for_keys([] { director().end(); });
  listen_for_taps(*this, [this](Vec2 point) { tapped(point); });
}

Label* Pev_LodingScreen::add_label(std::string text, Vec2 position) {
  auto* label = add<Label>(std::move(text),
                           TextStyle{.font = "ARCO for OSX.otf", .size = 60, .outline = 3, .outline_color = kBlue});
  label->set_position(position);
  // Scale 0 keeps the label unseen until progress_done sets it to 1 on the first tick.
  label->set_scale(0);
  return label;
}

void Pev_LodingScreen::progressbar_fill_start() {
  // At this slow pace 100 ticks take 60 s, which is the longest the bar can need when no ad
  // arrives.
  tick_every(0.6);
  schedule("AdLoad", 1, [this] { AdLoad(); });
}

// Both speeds share the key "progress_done", so the one unschedule in finish() covers either.
void Pev_LodingScreen::tick_every(Seconds interval) {
  schedule("progress_done", interval, [this] { progress_done(); });
}

void Pev_LodingScreen::AdLoad() {
  if (!Quorvel::isInterstitalADLoaded()) return;
  unschedule("AdLoad");
  // An ad found at the first check, after 1 s, meets a bar at 1 per cent; the other 99 ticks then
  // take about 5 s.
  tick_every(0.05);
}

void Pev_LodingScreen::progress_done() {
  bar_->set_percentage(++ticks_);
  number_->set_scale(1);
  per_cent_->set_scale(1);
  number_->set_text(three_wide(ticks_));
  if (ticks_ >= 100) finish();
}

void Pev_LodingScreen::finish() {
  // The ad check may still be running here, if the bar got to 100 without an ad.
  unschedule("AdLoad");
  unschedule("progress_done");
  number_->set_visible(false);
  per_cent_->set_visible(false);
  loading_text_->set_visible(false);
  AdSponsor::AppOpenMethod();
  // The first start only writes the flag, so RateUsManage stays false for that whole run and turns
  // true from the second start on.
  if (store::get_bool(kStartedBefore)) {
    RateUsManage = true;
  } else {
    store::set_bool(kStartedBefore, true);
  }
  director().replace(std::make_unique<MainScreen>());
}

void Pev_LodingScreen::tapped(Vec2 point) {
  if (hit(play_, point)) {
    Quorvel::ShowOverlayAD();
    audio::play("button_sound.mp3");
    director().replace(std::make_unique<MainScreen>());
  }
  if (hit(more_apps_, point)) {
    audio::play("button_sound.mp3");
    Quorvel::showMoreApps();
  }
}
