// What the terrace's four areas have in common: the room's unseen targets, the holder at the right, and the way each
// area shows its hints and ends.
#pragma once

#include "rooms/kit/snapping_close_up.h"
#include "rooms/terrace/steps.h"

namespace terrace {

// Room nodes that more than one area uses.
struct Commons {
  // The target of the rubs, whose opacity is also what is left to rub.
  Sprite* RubProxy;
  // The target of the drops.
  Sprite* DropProxy;
  ToolTray* RightTray;
  // The can waters the flower pot and the hanging pot.
  Sprite* can;
  ParticleSystem* shower;
  ParticleSystem* stream;
};

// Where an unseen target is put away between its steps.
inline constexpr Vec2 kAway{-2000, -2000};

class Area : public SnappingCloseUp {
 protected:
  Area(RoomView& room, std::string_view background, const Commons& commons, Sprite* room_sprite);

  // The TipMarker rides this far from the finger, at this size, while the drag's tool is held.
  Drag tipped(Vec2 offset, float scale, Drag drag) const;
  // The hand shows the way from a little right of and below the tool to `to`; each target has its arrow over it.
  std::function<void()> hint(const Tool* tool, Vec2 to, Nodes targets = {}) const;
  void put(Sprite* proxy, Vec2 point, float scale) const;
  // The arrows of the first `count` targets go.
  void clear_arrows(std::size_t count) const;

  // The area is mended. Times count from the move that finished it. What the area has left in the room itself goes
  // with the close-up.
  void finish(Seconds flash_at, Seconds finale_at, const Action& mend, const Nodes& left_in_room = {});

  const Commons& commons_;
  Sprite* const room_sprite_;
};

}  // namespace terrace
