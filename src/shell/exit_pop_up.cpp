/*
 * Asks whether to leave a room, in two forms: a scene with a level list beside the question, and a
 * bare layer. Both swap the banner ad for a rectangle ad while the question is up, and No swaps
 * them back. Yes goes to the level list screen from either form. After No the scene pops itself,
 * while the layer only moves its nodes out of reach. In the scene, a tap in the side list skips
 * the question and opens that level's room directly.
 */
#include "shell/exit_pop_up.h"

#include "ads/ads.h"
#include "shell/level_list.h"
#include "shell/level_list_screen.h"
#include "shell/levels.h"
#include "shell/menu.h"
#include "shell/music.h"

namespace {

constexpr Vec2 kPanelPlace{430, 90};
constexpr Vec2 kYesPlace{475, 205};
constexpr Vec2 kNoPlace{575, 205};
constexpr Vec2 kMorePlace{675, 205};

// Filters on `Began`, so one press runs `act` once, and the later phases of the same touch do
// nothing.
Button::Callback on_touch_down(std::function<void()> act) {
  return [act = std::move(act)](Button&, TouchPhase phase) {
    if (phase == TouchPhase::Began) act();
  };
}

void bring_to_front(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) node->set_global_z(100);
}

void put_away(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) node->set_position(kOutOfReach);
}

// LevelList has set LEVEL_NO and stopped all sound before it calls this. The room opens last,
// because that replaces the scene this list belongs to.
void open_chosen_level() {
  raise_play_count(LEVEL_NO);
  Quorvel::showInterstitialAds();
  Quorvel::hideIconAd();
  Quorvel::hideRectangleBanner();
  Quorvel::showBannerAdsTop();
  open_room(LEVEL_NO);
}

}  // namespace

Exit_PopUp_Ad_View_New::Exit_PopUp_Ad_View_New() {
  // No undoes this pause with resume_all. Yes drops the paused sounds with stop_all instead.
  audio::pause_all();
  Quorvel::showRectangleBanner(Quorvel::kPopUpPosition);
  Quorvel::hideBannerAds();
  Quorvel::hideIconAd();
  Quorvel::removeQuorvelRewardListener();

  add_sprite("bg_filnaqev.png", kScreenCentre);
  question_ = {add_sprite("exit_pop_fiexitqev.png", kPanelPlace),
               add_button(*this, "yes_button_fiexitqev.png", kYesPlace, on_touch_down(Yes_touchEvent)),
               add_button(*this, "no_button_fiexitqev.png", kNoPlace, on_touch_down([this] { No_touchEvent(); })),
               add_button(*this, "more_button_fiexitqev.png", kMorePlace, on_touch_down(More_touchEvent))};
  bring_to_front(question_);
  add<LevelList>(LevelList::side_column(), open_chosen_level);
}

void Exit_PopUp_Ad_View_New::Yes_touchEvent() {
  audio::stop_all();
  Quorvel::showInterstitialAds();
  Quorvel::hideRectangleBanner();
  Quorvel::hideBannerAds();
  Quorvel::hideIconAd();
  // Must follow stop_all, which would silence it. The level list screen calls the same function,
  // finds the loop running and leaves it alone.
  keep_music_playing();
  director().replace(std::make_unique<LevelScreenScrollNew>());
}

void Exit_PopUp_Ad_View_New::No_touchEvent() {
  audio::resume_all();
  Quorvel::hideRectangleBanner();
  Quorvel::showBannerAdsTop();
  // The pop comes last, so nothing here touches the scene after it has been given up.
  put_away(question_);
  director().pop(*this);
}

void Exit_PopUp_Ad_View_New::More_touchEvent() { Quorvel::showMoreApps(); }

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
  Quorvel::hideIconAd();
  Quorvel::hideBannerAds();
  Quorvel::showRectangleBanner(Quorvel::kPopUpPosition);
  Quorvel::removeQuorvelRewardListener();

  // The blocker is kept in `question_` with the rest, so that No moves it away too; left in place,
  // it would go on covering the scene.
  question_ = {add_button(*this, "fix_transperatn_bg.png", kScreenCentre, {}),
               add_sprite("fix_exit_pop_up.png", kPanelPlace),
               add_button(*this, "fix_yes_btn.png", kYesPlace, on_touch_down(Yes_touchEvent)),
               add_button(*this, "fix_no_btn.png", kNoPlace, on_touch_down([this] { No_touchEvent(); })),
               add_button(*this, "fix_more_games_btn.png", kMorePlace, on_touch_down(Quorvel::showMoreApps))};
  // `back()` is the More button because it stands last in the list above. A node added after it
  // would get the pulse instead.
  question_.back()->run(pulse(1.1F, 1));
  bring_to_front(question_);
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
  audio::stop_all();
  director().start_animation();
  audio::resume_all();
  // Its id is not kept, so the level list starts a second copy: mind that before putting this overlay to use.
  audio::loop(kMenuMusic);
  Quorvel::showInterstitialAds();
  Quorvel::hideBannerAds();
  Quorvel::hideRectangleBanner();
  Quorvel::removeQuorvelRewardListener();
  director().replace(std::make_unique<LevelScreenScrollNew>());
}

void Exit_PopUp_Ad_View::No_touchEvent() {
  director().start_animation();
  audio::resume_all();
  Quorvel::showBannerAdsTop();
  Quorvel::hideRectangleBanner();
  put_away(question_);
}
