// The fridge: melt its ice, wipe up the water, and glue its loose shelf back in.
#pragma once

#include "rooms/kitchen/repair.h"

namespace kitchen {

class Fridge : public Repair {
 public:
  Fridge(RoomView& room, Furniture furniture);

 private:
  void open_door();
  void melt_ice(Seconds delay);
  void wipe_water(Seconds delay);
  void pull_shelf_out();
  void bring_glue(Seconds delay);
  void spread_glue();
  void put_shelf_back();
  void shut_door();

  Sprite* door_;
  Sprites shelves_;
  Nodes ice_;
  Nodes water_;
  Tool* fan_;
  Node* air_;
  ToolTray* tray_;
  Tool* hanky_;
  // The second shelf in the fridge, and the same on the floor.
  Tool* shelf_;
  Tool* loose_shelf_;
  Tool* glue_;
  Sprite* smear_;
};

}  // namespace kitchen
