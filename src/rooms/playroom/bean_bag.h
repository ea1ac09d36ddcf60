// The bean bag has lost its filling, and its zip is open.
#pragma once

#include "rooms/playroom/repair.h"

namespace playroom {

class BeanBag : public Repair {
 public:
  BeanBag(RoomView& room, Sprite* room_bag, const Helpers& helpers);

  void start() override;

 private:
  void pour(Tool& bowl);
  void close_zip();

  Sprite* bag_;
  Sprite* zip_;
  Sprite* filling_;
  Tool* bowl_;
};

}  // namespace playroom
