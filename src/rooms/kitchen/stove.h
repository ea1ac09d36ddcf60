// The stove: open its cover, join the wires behind it, close it again, and plug it in.
#pragma once

#include "rooms/kitchen/plug_board.h"
#include "rooms/kitchen/screwed_cover.h"
#include "rooms/kitchen/wiring.h"

namespace kitchen {

class Stove : public Repair {
 public:
  Stove(RoomView& room, Furniture furniture);

 private:
  void take_cover_off();
  void put_cover_back();

  // In drawing order.
  Wiring wiring_;
  ScrewedCover cover_;
  PlugBoard plug_board_;
};

}  // namespace kitchen
