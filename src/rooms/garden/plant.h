// The plant bed: fill two holes, water two dead flowers, and lay six edging stones.
#pragma once

#include "rooms/garden/area.h"
#include "rooms/garden/trays.h"

namespace garden {

class PlantLayer : public Area {
 public:
  PlantLayer(RoomView& room, Sprite* room_sprite, Trays& trays);

 private:
  void await_trowel();
  void Tool14_Action(std::size_t hole);
  void await_can(Seconds hint_delay, Seconds unlock_delay);
  void Tool15_Action(std::size_t flower);
  void bring_stone();
  void Tool16_Action(std::size_t place);

  Tool* trowel_;
  Node* dust_;
  Sprites laid_stones_;
  Sprites holes_;
  Sprites flowers_;
  Tool* stone_;
  Sprite* stone_proxy_;
  Tool* can_;
  Node* shower_;
};

}  // namespace garden
