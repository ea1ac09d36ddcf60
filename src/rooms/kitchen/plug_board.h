// The pop-up in which the stove is plugged in, and its battery fills.
#pragma once

#include "rooms/kitchen/repair.h"

namespace kitchen {

class PlugBoard : public PopUp {
 public:
  explicit PlugBoard(RoomView& room);

 private:
  void await_plug();
  void charge();

  Nodes cells_;
  Tool* plug_;
};

}  // namespace kitchen
