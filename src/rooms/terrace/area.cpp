/*
 * Gives the terrace's areas their shared moves: sizing the tip marker for a tool, showing hints,
 * placing unseen targets and closing a mended area.
 */
#include "rooms/terrace/area.h"

namespace terrace {

Area::Area(RoomView& room, std::string_view background, const Commons& commons, Sprite* room_sprite)
    : SnappingCloseUp(room, background), commons_(commons), room_sprite_(room_sprite) {}

Drag Area::tipped(Vec2 offset, float scale, Drag drag) const {
  drag.tip = offset;
  // The drag's own on_pick is copied into the new one and still runs, after the marker is sized.
  drag.on_pick = [marker = room_.TipMarker, scale, on_pick = drag.on_pick](Tool& tool) {
    marker->set_scale(scale);
    on_pick(tool);
  };
  return drag;
}

std::function<void()> Area::hint(const Tool* tool, Vec2 to, Nodes targets) const {
  // Positions are read when the hint is shown, so it follows tools that have moved since.
  return [this, tool, to, targets] {
    room_.arrows.HideArrow(0);
    for (std::size_t k = 0; k < targets.size(); ++k)
      room_.arrows.ArrowIndication(k, targets[k]->position() + Vec2{0, 60});
    room_.hand.OneWayHandMove(tool->position() + Vec2{35, -35}, to);
  };
}

void Area::put(Sprite* proxy, Vec2 point, float scale) const {
  proxy->set_position(point);
  proxy->set_scale(scale);
}

void Area::clear_arrows(std::size_t count) const {
  for (std::size_t k = 0; k < count; ++k) room_.arrows.HideArrow(k);
}

void Area::finish(Seconds flash_at, Seconds finale_at, const Action& mend, const Nodes& left_in_room) {
  const Seconds gone_at = flash_at + 0.4;
  leave({.flash_at = flash_at, .mend = mend, .gone_at = gone_at, .finale_at = finale_at});
  // Leftovers jump 1000 aside as the close-up goes, 0.4 seconds after the flash.
  left_in_room.run(sequence(wait(gone_at), move_by({1000, 0}, 0.01)));
}

}  // namespace terrace
