// The lawn: cut the tall grass, sweep the clippings up, carry them off, and mow.
#pragma once

#include "rooms/garden/area.h"
#include "rooms/garden/trays.h"

namespace garden {

class GrassLayer : public Area {
 public:
  GrassLayer(RoomView& room, Sprite* room_sprite, Trays& trays);

 private:
  void bring_shears();
  void Tool10_Action();
  void bring_broom();
  void Tool11_Action();
  void await_dustpan();
  void Tool12_Action();
  void bring_mower();
  void Tool13_Action();

  ToolHand& tool_hand_;
  Sprite* tall_grass_;
  Sprite* heap_;
  // In the order in which they are mown.
  Nodes strips_;
  Tool* shears_;
  Node* snippets_;
  Tool* mower_;
  Node* mowings_;
  Tool* broom_;
  Tool* dustpan_;
};

}  // namespace garden
