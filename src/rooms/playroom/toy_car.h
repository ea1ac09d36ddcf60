// The toy car: its ear spring is bent, its window broken and its wheel worn out.
#pragma once

#include "rooms/playroom/repair.h"

namespace playroom {

class ToyCar : public Repair {
 public:
  ToyCar(RoomView& room, Sprite* room_car, const Helpers& helpers);

  void start() override;

 private:
  // The tray's slots, in the order in which their tools come.
  void offer_steps();
  void bounce_spring();
  void take_glass_out();
  void spread_glue(Tool& glue);
  void fit_glass();
  void loosen_wheel(Tool& wrench);
  void fit(Tool& wheel, Vec2 seat, const std::string& clip, Slot slot, Slot next);
  void tighten_wheel(Tool& wrench);

  Sprite* spring_;
  Sprite* tyre_;
  Sprite* hub_;
  Tool* glass_;
  Tool* glue_;
  Tool* wrench_;
  Tools wheels_;
};

}  // namespace playroom
