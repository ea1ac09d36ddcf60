/*
 * Shows a board with a watch and a close button over a blocker. open brings both in, and either
 * button leads through OnButtonClick to close; watching also calls watch_. The background's
 * running actions serve as the clock that keeps a second answer out.
 */
#include "rooms/bedroom/video_offer.h"

namespace bedroom {
namespace {

constexpr Vec2 kBlockerAway{5120, 3840};
constexpr int kOnTop = 1000;
// A second answer within this time of the first is not heard.
constexpr Seconds kDebounce = 1;

}  // namespace

VideoOffer::VideoOffer(RoomScene& room, std::function<void()> watch)
    : room_(room),
      watch_(std::move(watch)),
      blocker_(room.add<Button>("BA_trancepirit_bg_S.png")),
      board_(room.add<Layer>()) {
  blocker_->set({.z = kOnTop, .opacity = 0});
  blocker_->set_position({3840, 5120});
  board_->set({.z = kOnTop, .scale = 0});
  board_->add_sprite("popup_Varne.png", kScreenCentre);
  const auto on_click = [this](Button& sender, TouchPhase phase) { OnButtonClick(sender, phase); };
  auto* watch_button = board_->add<Button>("ad_btn_Varne.png", on_click);
  watch_button->set({.tag = kWatch});
  watch_button->set_position({509, 223});
  watch_button->run(forever(scale_to(0.9f, 0.5), scale_to(1, 0.5)));
  auto* close_button = board_->add<Button>("close_btn_Varne.png", on_click);
  close_button->set({.tag = kClose});
  close_button->set_position({705, 511});
}

void VideoOffer::open() {
  // A close still in progress would end by placing the blocker away after it had been opened
  // again.
  blocker_->stop_actions();
  blocker_->set_position(kScreenCentre);
  blocker_->run(fade_to(kOpaque, 0.2));
  board_->run(wait(0.2), spawn(scale_to(1, 0.3), jump_by({}, 0.3, {.height = 100})));
}

void VideoOffer::close() {
  board_->run(spawn(scale_to(0, 0.2), jump_by({}, 0.2, {.height = 100})));
  blocker_->run(wait(0.2), fade_to(0, 0.1), place(kBlockerAway));
}

// Only a release counts, and only one a second.
void VideoOffer::OnButtonClick(const Button& sender, TouchPhase phase) {
  if (phase != TouchPhase::Ended) return;
  // Noted even when the answer is then ignored.
  PopupButtonTag = sender.tag();
  // Another action on the background shuts the buttons too, not only the wait below.
  if (room_.background->running_actions() > 0) return;
  room_.background->run(wait(kDebounce));
  if (PopupButtonTag != kWatch && PopupButtonTag != kClose) return;
  audio::play("touch_.mp3");
  close();
  // The board is already closing when watch_ runs.
  if (PopupButtonTag == kWatch) watch_();
}

}  // namespace bedroom
