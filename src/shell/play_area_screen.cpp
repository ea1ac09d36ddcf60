/*
 * Shows the list of levels over a silenced room and handles the ways out of it. The constructor
 * pauses all sound and takes down the banner and icon ads; the close button resumes the sound and
 * pops the screen. LevelList is handed open_chosen_level, which reads the room from the global
 * LEVEL_NO, so the choice must be stored there before the call.
 */
#include "shell/play_area_screen.h"

#include "ads/ads.h"
#include "shell/level_list.h"
#include "shell/levels.h"
#include "shell/menu.h"

namespace {

// The slots are not in reading order:  0 9 1
//                                      8 2 7
//                                      3 6 4
//                                      5
constexpr LevelList::Layout kGrid{
    .centre = {512, 299},
    .view = {718, 480},
    .content_height = 962,
    // clang-format off
    .slots = {{{119, 832}, {599, 832}, {359, 627}, {119, 422}, {599, 422},
               {119, 217}, {359, 422}, {599, 627}, {119, 627}, {359, 832}}},
    // clang-format on
    .order = LevelList::Order::LeastPlayedFirst,
    .button_scale = 0.8F,
    .track = {882, 278},
    .thumb = {.top = {882, 437}, .drop = 3.1F, .too_low = 118, .bottom = 117, .too_high = 438}};

void open_chosen_level() {
  Quorvel::showBannerAdsTop();
  Quorvel::showInterstitialAds();
  Quorvel::hideIconAd();
  Quorvel::hideRectangleBanner();
  // Both calls read LEVEL_NO, so it must not change between them.
  raise_play_count(LEVEL_NO);
  open_room(LEVEL_NO);
}

}  // namespace

PlayArea_NewScreen::PlayArea_NewScreen() {
  audio::pause_all();
  Quorvel::hideBannerAds();
  Quorvel::hideIconAd();
  Quorvel::removeQuorvelRewardListener();

  background_ = add_sprite("bg_filnaqev.png", kScreenCentre);
  add_sprite("1.play_area_sc_bg_fipqev.png", {533, 339})->set_scale({0.85F, 0.9F});
  add<LevelList>(kGrid, open_chosen_level);
  add_button(*this, "close_button_fiuitqev.png", {914, 560},
             [this](Button&, TouchPhase phase) { CloseButton_OnButtonClick(phase); });
  more_games_ = add_sprite("more_button_fiuitqev.png", {60, 70});
  more_games_->run(pulse(0.9F, 1));

  Sprite* icon_frame = add_sprite("Frame_qev.png", {44000, -350}, {.z = 10});
  icon_frame->run(pulse(1.1F, 1));
  // The point is recorded only when the offer is taken up, and it equals the second point passed
  // here.
  if (offer_icon_ad(*icon_frame, {80, 657}, {80, 667})) {
    StoreiconadX = 80;
    StoreiconadY = 667;
  }

  listen_for_taps(*this, [this](Vec2 point) { tapped(point); });
}

void PlayArea_NewScreen::CloseButton_OnButtonClick(TouchPhase phase) {
  // A touch reports several phases, and only its end closes the screen.
  if (phase != TouchPhase::Ended) return;
  audio::resume_all();
  director().pop(*this);
  Quorvel::hideIconAd();
  Quorvel::showBannerAdsTop();
}

void PlayArea_NewScreen::tapped(Vec2 point) {
  if (!hit(more_games_, point) || background_->running_actions() > 0) return;
  audio::play("button_touch.ogg");
  // The one-second wait moves nothing. It is the lock that the check above looks for, so a second
  // tap within that second is ignored.
  background_->run(wait(1));
  Quorvel::showMoreApps();
}
