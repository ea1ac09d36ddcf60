// The swing: link its chains in one pop-up, change its rope in another, and hang the mended seat.
#pragma once

#include "rooms/garden/area.h"

namespace garden {

// Ends with Out::Chain.
class ChainPopup : public ZoomLayer {
 public:
  explicit ChainPopup(RoomView& room);

  void start();
  using ZoomLayer::pop_shut;

 private:
  void Tool7_Action(Tool& ring);

  Sprites shadows_;
  Tools rings_;
};

// Ends with Out::Rope.
class RopePopup : public ZoomLayer {
 public:
  // `swing` loses its seat behind the pop-up.
  RopePopup(RoomView& room, Sprite* swing);

  void start();
  using ZoomLayer::pop_shut;

 private:
  void pull_rope_off();
  void Tool8_Action();

  Sprite* swing_;
  Sprite* broken_rope_;
  Sprite* new_rope_;
  Tool* coil_;
};

class SwingLayer : public Area {
 public:
  SwingLayer(RoomView& room, Sprite* room_sprite);

 private:
  void bring_seat();
  void Tool9_Action();

  // In drawing order.
  Sprite* swing_;
  ChainPopup chain_;
  RopePopup rope_;
  Tool* seat_;
};

}  // namespace garden
