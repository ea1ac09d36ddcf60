/*
 * Shows ten level frames that pop up in turn, and opens the room of the one tapped. Frames take
 * taps only once `frames_ready_` is set, while the channel, more games and home buttons work from
 * the start. Choosing a frame stores its level in LEVEL_NO, and the room opens when the frame's
 * bounce ends.
 */
#include "shell/level_grid_screen.h"

#include "ads/ads.h"
#include "shell/levels.h"
#include "shell/main_screen.h"
#include "shell/menu.h"

namespace {

// A frame's tag.
constexpr int kNotChosen = -1;
// add_frame sets no tag, so choose() relies on a new sprite carrying kNotChosen.
constexpr int kChosen = 100;

void go_home() { director().replace(std::make_unique<MainScreen>()); }

}  // namespace

LevelScreen::LevelScreen() {
  add_sprite("fix_level_bg.png", kScreenCentre);
  for (int level = 1; level <= MaxLevel; ++level) frames_[level - 1] = add_frame(level);
  more_games_ = add_sprite("more_games_btn.png", {875, 718});
  more_games_->run(pulse(0.9F, 1));
  home_ = add_sprite("home_btn.png", {975, 718});
  channel_ = add_channel_button(*this, {900, 58});
  sparkle_ = add_tap_sparkle(*this);
  offer_icon_ad(*add_icon_placeholder(*this), {550, 340}, {550, 343});

  // The last frame starts at 3 s and has its full size at about 3.3 s, so by now every frame can
  // be hit.
  run(wait(3.5), [this] { frames_ready_ = true; });
  listen_for_taps(*this, [this](Vec2 point) { tapped(point); });
  listen_for_keys(go_home);
}

// Two rows of five, with the icon ad between them.
Sprite* LevelScreen::add_frame(int level) {
  // Level 7, for example, has column (7 - 1) % 5 = 1, so x is 112 + 200 = 312, and it lies in the
  // lower row at y 200.
  const Vec2 place{static_cast<float>(112 + 200 * ((level - 1) % 5)), level <= 5 ? 530.F : 200.F};
  Sprite* frame = add_sprite("fix_level_frame_" + std::to_string(level) + "s.png", place, {.scale = 0});
  frame->run(wait(0.3 * level), sound("Panel Entry.mp3"), spawn(scale_to(1, 0.3), jump_by({0, 0}, 0.3, {.height = 20})),
             rotate_to(5, 0.1), rotate_to(-3, 0.1), rotate_to(0, 0.1));
  // The pulse never ends, so it runs as a second action beside the entry. For level 1 it begins at
  // 3.3 s, for level 10 at 6 s.
  frame->run(wait(0.3 * level + 3), pulse(0.95F, 1));
  return frame;
}

void LevelScreen::tapped(Vec2 point) {
  if (hit(channel_, point)) {
    open_channel();
  } else if (hit(more_games_, point)) {
    Tap_Sound();
    Quorvel::showMoreApps();
  } else if (hit(home_, point)) {
    Tap_Sound();
    home_->run(button_bounce(), [] { go_home(); });
  } else if (frames_ready_) {
    for (int level = 1; level <= MaxLevel; ++level) {
      if (hit(frames_[level - 1], point)) choose(level);
    }
  }
}

void LevelScreen::choose(int level) {
  Sprite* frame = frames_[level - 1];
  // A frame is never set back to kNotChosen, so further taps during its bounce do not start a
  // second scene change.
  if (frame->tag() != kNotChosen) return;
  LEVEL_NO = level;
  frame->set_tag(kChosen);
  audio::play("magical_sound_5.mp3");
  sparkle_->set_position(frame->position() + Vec2{0, 60});
  sparkle_->restart();
  frame->run(button_bounce(), [] { Change_Scene(); });
}

void LevelScreen::Tap_Sound() { audio::play("Tap_Button.mp3"); }

void LevelScreen::Change_Scene() {
  if (LEVEL_NO == 0) return;
  Quorvel::showInterstitialAds();
  Quorvel::hideRectangleBanner();
  Quorvel::showBannerAdsTop();
  Quorvel::hideIconAd();
  open_room(LEVEL_NO);
}
