// The floor: break the cracked tiles out, lay three coats of cement, and set six new tiles.
#pragma once

#include "rooms/bathroom/repair.h"

namespace bathroom {

class Tiles : public Repair {
 public:
  Tiles(RoomView& room, Shared& shared, Overlay overlay);

  int BrokenTileCount = 0;
  int CoatCount = 0;
  int NewTileCount = 0;

 private:
  void begin() override;
  void await_hammer();
  void break_tile(Node& tile, std::size_t index);
  void await_trowel();
  void lay_coat();
  void await_tiles();
  void set_tile(Tool& tile, Node& bed);

  Sprites cracked_;
  std::vector<Node*> chips_;
  Sprite* frame_;
  Sprite* panel_;
  Sprites panel_tiles_;
  Tools new_tiles_;
  Tool* hammer_;
  Sprite* bucket_;
  Trowel trowel_;
};

}  // namespace bathroom
