#include "rooms/kit/snapping_close_up.h"

void SnappingCloseUp::enter(const Action& first_step) {
  room_.current_indicator().set_visible(false);
  flash_open();
  room_.background->run(wait(1), first_step);
}

void SnappingCloseUp::flash_open() {
  room_.flash.FlashScreen();
  open(room_.style.flash.fade);
}

void SnappingCloseUp::leave(const SnapEnding& ending) {
  room_.background->run(wait(ending.flash_at), ending.mend, wait(1));
  room_.flash.FlashScreen(ending.flash_at);
  close(ending.gone_at.value_or(ending.flash_at + room_.style.flash.fade));
  room_.CompletionCheck(ending.finale_at, ending.flash_at + 1);
}

void SnappingCloseUp::bring(const Nodes& nodes, Drag drag, Vec2 travel) {
  const Glide& glide = room_.style.slide.in;
  drag.unlock_delay = kUnlockDelay;
  room_.hand.HideHand();
  room_.arrows.HideArrow(0);
  slide(nodes, travel, glide);
  room_.background->run(
      wait(glide.time), [this, drag] { room_.await_drag(drag); }, wait(kUnlockDelay));
}

OpacityRubOptions SnappingCloseUp::rub_over(Node* proxy) {
  return {.spots = {proxy}, .limit = 10, .gain = 100.0 / 245, .done_at = 97};
}
