// The pathway: bin the broken tile, fill three holes with clay, and lay a new tile on each.
#pragma once

#include "rooms/garden/area.h"
#include "rooms/garden/trays.h"

namespace garden {

class PathwayLayer : public Area {
 public:
  PathwayLayer(RoomView& room, Sprite* room_sprite, Trays& trays);

 private:
  void bring_dustbin();
  void Tool1_Action();
  void await_clay(Seconds unlock_delay);
  void Tool2_Action(std::size_t hole);
  void bring_tiles();
  void Tool3_Action(Tool& tile);

  DustbinTray& dustbin_;
  Tool* trowel_;
  Node* cement_;
  Sprites patches_;
  Sprites laid_tiles_;
  Tool* broken_tile_;
  Nodes proxies_;
  Layer* TileTray;
  Tools tiles_;
};

}  // namespace garden
