// The wall clock: glass off, screw out, a new hand, glass back; then, round the back, a new battery.
#pragma once

#include "rooms/bedroom/repair.h"
#include "rooms/kit/hints.h"
#include "rooms/kit/tool_tray.h"

namespace bedroom {

class WallClock : public Repair {
 public:
  WallClock(RoomView& room, Sprite* room_clock);

  // The close-up opens behind a white flash, and its first step begins.
  void ClockSetUp();

 private:
  void take_glass_off();
  void bring_screwdriver();
  void unscrew(Tool& screwdriver);
  void bring_new_hand();
  void bring_glass_back();
  void turn_clock();
  void bring_new_cell();
  void await_tap(Step step, Sprite* on, Vec2 hint, Seconds hint_delay, const std::function<void()>& then);

  ToolTray* tray_;
  Sprite* front_;
  Sprite* hands_;
  Sprite* broken_hand_;
  Tool* new_hand_;
  Sprite* screw_;
  Sprite* glass_;
  Sprite* face_;
  HintRing* screw_ring_;
  Tool* screwdriver_;
  Sprite* back_;
  Sprite* inside_;
  Sprite* old_cell_;
  Tool* new_cell_;
  Sprite* door_;
  Tool* loose_glass_;
  Sprite* hand_seat_;
  Sprite* glass_seat_;
  Sprite* cell_seat_;
};

}  // namespace bedroom
