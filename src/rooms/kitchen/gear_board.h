// The pop-up inside the chimney, where five gears go onto their outlines.
#pragma once

#include "rooms/kitchen/repair.h"

namespace kitchen {

class GearBoard : public PopUp {
 public:
  // The `lamps` come on behind the board.
  GearBoard(RoomView& room, const Sprites& lamps);

 private:
  void await_gear();
  void fit(Tool& gear);

  Sprites outlines_;
  Tools gears_;
  // The strip of gears below the board.
  Nodes panel_;
};

}  // namespace kitchen
