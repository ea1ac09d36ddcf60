// The three broken wires behind the stove's cover. A stroke from one end of a wire to the other joins it.
#pragma once

#include "rooms/kit/end_pairs.h"
#include "rooms/kitchen/repair.h"

namespace kitchen {

class Wiring {
 public:
  Wiring(RoomView& room, CloseUp& close_up);
  Wiring(const Wiring&) = delete;
  Wiring& operator=(const Wiring&) = delete;

  void await_strokes();

 private:
  bool start_stroke();
  void follow_finger();
  void stroke();
  void WireReset();

  RoomView& room_;
  EndPairs ends_;
  Sprites wires_;
  Node* spark_;
};

}  // namespace kitchen
