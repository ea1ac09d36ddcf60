// The fountain: bin the garbage, lay five new stones in the rim, and hammer the crack shut.
#pragma once

#include "rooms/garden/area.h"
#include "rooms/garden/trays.h"

namespace garden {

class FountainLayer : public Area {
 public:
  FountainLayer(RoomView& room, Sprite* room_sprite, Trays& trays);

 private:
  void bring_dustbin();
  void start_sparkles();
  void Trash_Particle_1();
  void Tool4_Action(Tool& piece);
  void bring_stones();
  void Tool5_Action(Tool& stone);
  void bring_hammer();
  void Tool6_Action();

  DustbinTray& dustbin_;
  ToolHand& tool_hand_;
  Sprite* crack_;
  Tools garbage_;
  Sprites broken_stones_;
  Sprites outlines_;
  Layer* StoneTray;
  Tools stones_;
  Tool* hammer_;
};

}  // namespace garden
