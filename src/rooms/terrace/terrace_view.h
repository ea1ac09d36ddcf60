// Level 5. Four things on the terrace are in a bad way, and each is mended in a close-up of its own, in any order.
#pragma once

#include "rooms/terrace/floor_crack.h"
#include "rooms/terrace/flower_pot.h"
#include "rooms/terrace/table.h"
#include "rooms/terrace/water_pot.h"

extern coin_panal* Coin_Terrace_View;

class Terrace_View : public RoomView {
 public:
  Terrace_View();

 private:
  struct RoomSprites {
    Sprite* table_dirt;
    Sprite* crack;
    Sprite* flower_pot;
    Sprite* water_pot;
  };

  RoomSprites add_areas();
  terrace::Commons add_commons();

  // In drawing order.
  RoomSprites sprites_ = add_areas();
  terrace::KnotPopup knots_{*this};
  terrace::Commons commons_ = add_commons();
  terrace::Table table_{*this, commons_, sprites_.table_dirt};
  terrace::FloorCrack crack_{*this, commons_, sprites_.crack};
  terrace::FlowerPot flower_pot_{*this, commons_, sprites_.flower_pot};
  terrace::WaterPot water_pot_{*this, commons_, sprites_.water_pot, knots_};
};
