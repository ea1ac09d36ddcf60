// The cuckoo clock: a broken spring hangs out of it, and its door is stuck with four screws.
#pragma once

#include "rooms/kit/welding_torch.h"
#include "rooms/playroom/repair.h"

namespace playroom {

class CuckooClock : public Repair {
 public:
  CuckooClock(RoomView& room, Sprite* room_clock, const Helpers& helpers);

  void start() override;

 private:
  void knock_piece_off(Tool& hammer);
  void open_door();
  void take_screws_out(Tool& screwdriver);
  void fit_spring(Tool& spring);
  void weld_done(Tool& torch);

  Sprite* door_;
  Sprite* arm_;
  Sprite* broken_piece_;
  SnappingCloseUp door_plate_;
  Sprites screws_;
  Tool* hammer_;
  Tool* screwdriver_;
  Tool* spring_;
  WeldingTorch torch_;
};

}  // namespace playroom
