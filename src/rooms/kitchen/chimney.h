// The chimney over the stove: open its cap, blow out the soot, give it new gears, and close it again.
#pragma once

#include "rooms/kitchen/gear_board.h"
#include "rooms/kitchen/screwed_cover.h"

namespace kitchen {

class Chimney : public Repair {
 public:
  Chimney(RoomView& room, Furniture furniture);

 private:
  void carry_cap(Step step, Vec2 target, Vec2 lands_at, Come next);
  void blow_soot_off(Seconds delay);
  void tap_lamp();

  // In drawing order.
  Sprites lamps_;
  Nodes soot_;
  ScrewedCover cap_;
  Tool* dryer_;
  Node* air_;
  GearBoard gear_board_;
};

}  // namespace kitchen
