/*
 * Shows the title menu and sends each tap to the channel, play or more games button. Play starts a
 * sparkle and a bounce, and the level list replaces this scene when the bounce ends.
 */
#include "shell/main_screen.h"

#include "ads/ads.h"
#include "shell/level_list_screen.h"
#include "shell/menu.h"

namespace {

// The play button's opacity says whether it takes a tap.
constexpr int kReady = 255;
constexpr int kUsed = 254;

}  // namespace

MainScreen::MainScreen() {
  QRVNativeJNI::hideNativeAds();

  add_sprite("fix_main_screen_bg.png", kScreenCentre);
  more_games_ = add_sprite("more_games_btn.png", {60, 49});
  more_games_->run(pulse(0.9F, 1));
  play_ = add_sprite("fix_button.png", {570, 240});
  play_->run(forever(scale_to(0.9F, 1, Ease::ElasticIn), scale_to(1, 1, Ease::ElasticOut), wait(0.5)));
  // Moves nowhere in the end: the title sinks by 10 and comes back while it changes size.
  const Action dip = jump_by({0, 0}, 2, {.height = -10});
  add_sprite("fix_title.png", {618, 553})->run(forever(spawn(scale_to(0.9F, 2), dip), spawn(scale_to(1, 2), dip)));
  sparkle_ = add_tap_sparkle(*this);
  channel_ = add_channel_button(*this, {900, 86});
  offer_corner_icon_ad(*this, {70, 695});

  listen_for_taps(*this, [this](Vec2 point) { tapped(point); });
}

void MainScreen::tapped(Vec2 point) {
  if (hit(channel_, point)) {
    open_channel();
    return;
  }
  if (hit(play_, point) && play_->opacity() == kReady) play();
  if (hit(more_games_, point)) {
    audio::play("Tap_Button.mp3");
    Quorvel::showMoreApps();
  }
}

void MainScreen::play() {
  audio::play("magical_sound_5.mp3");
  sparkle_->set_position(play_->position());
  sparkle_->restart();
  // One step below full opacity looks the same to the eye, yet makes tapped() refuse a second tap.
  play_->set_opacity(kUsed);
  play_->run(button_bounce(), [] { director().replace(std::make_unique<LevelScreenScrollNew>()); });
  // The bounce takes 0.4 s and the scene is replaced then, well before this would make the button
  // ready again at 1 s.
  play_->run(wait(1), [this] { play_->set_opacity(kReady); });
}
