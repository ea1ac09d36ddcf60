// The TV: test the power with the meter, join four cut wires in the cable box, put new cells in the remote, and switch
// the TV on.
#pragma once

#include "rooms/livingroom/area.h"

namespace livingroom {

class Tv : public Area {
 public:
  Tv(RoomView& room, Props& props);

 private:
  void bring_meter(Seconds delay);
  void place_meter(Tool& meter);
  void await_meter_button(Seconds delay);
  void await_opening(Step step, Sprite* target, Vec2 hint, PopUp& pop_up, Come next, Seconds delay);
  void await_wires(Seconds delay);
  void join(std::size_t wire, bool last);
  void await_cover(Step step, Seconds delay, Vec2 jump_to, const std::function<void()>& then);
  void bring_cells(Seconds delay);
  void insert_cell(Tool& cell, std::size_t slot);
  void await_screen(Seconds delay);
  void switch_on();

  Sprite* joined_wire_;
  Sprite* picture_;
  Sprite* wire_box_;
  Sprite* remote_;
  Sprite* remote_in_hand_;
  Tool* meter_;
  Sprite* meter_button_;
  Sprite* meter_reading_;
  PopUp wire_pop_up_;
  Sprites wires_;
  Welding welding_;
  PopUp remote_pop_up_;
  Sprites cells_in_remote_;
  Sprite* cover_;
  Tools cells_;
  Sprite* screen_;
};

}  // namespace livingroom
