/*
 * Gives the bedroom's repairs their shared moves: hints, landings, slides, hit squares and the
 * flash at either end. set_up runs first and finish last. Both swap pictures at the flash's full
 * white, so that the swap is not seen.
 */
#include "rooms/bedroom/repair.h"

namespace bedroom {

std::function<void()> move_hint(RoomView& room, Vec2 from, Vec2 to, Seconds delay) {
  return [&room, from, to, delay] { room.hand.OneWayHandMove(from, to, {.delay = delay}); };
}

std::function<void()> tap_hint(RoomView& room, Vec2 point, Seconds delay) {
  return [&room, point, delay] { room.hand.HandTapEffect(point, {.delay = delay}); };
}

Action land(Vec2 point, float height) { return sequence(place(point), jump_by({}, 0.5, {.height = height})); }

Action slide_by(Vec2 distance) { return sequence(sound(kComeSound), move_by(distance, kSlideTime, Ease::BackInOut)); }

Sprite* add_square(RoomScene& room, Vec2 corner, float side) {
  const Sprite* marker = room.TipMarker;
  // Only the width is measured: for a side of 20 and a marker 40 wide, the scale is 0.5.
  const float scale = side / marker->size().width;
  return room.add_hit_proxy(corner + Vec2{side / 2, side / 2}, scale);
}

Repair::Repair(RoomView& room, std::string_view background, Sprite* room_sprite, std::string mended)
    : CloseUp(room, background), room_sprite_(room_sprite), mended_(std::move(mended)) {
  // Loaded ahead for finish, and read from mended_ because the parameter has been moved from.
  preload_image(mended_);
}

void Repair::set_up(const Nodes& parts, Come first) {
  // The indicator is done with.
  FixIndicator& indicator = room_.current_indicator();
  indicator.stop_actions();
  indicator.set_visible(false);
  indicator.set_position(kParkPoint);
  // parts is copied, since this may run after set_up has returned.
  const auto at_white = [this, parts] {
    parts.set({.visible = true});
    open();
  };
  room_.flash.FlashScreen(0, at_white, room_.come(first));
}

void Repair::finish(Seconds lead, const Action& then) {
  room_.flash.FlashScreen(
      lead,
      [this] {
        close();
        room_sprite_->set_image(mended_);
      },
      then);
}

Tool* Repair::add_tool(const ToolOptions& options) { return room_.add_tool(layer(), options); }

}  // namespace bedroom
