// Level 4. Five things are broken, and each is mended in a close-up of its own, in any order.
#pragma once

#include "rooms/bathroom/basin.h"
#include "rooms/bathroom/mirror.h"
#include "rooms/bathroom/tiles.h"
#include "rooms/bathroom/tub.h"
#include "rooms/bathroom/wardrobe.h"
#include "rooms/kit/room_view.h"

extern coin_panal* coin_panal_Bathroom_View;

class Bathroom_View : public RoomView {
 public:
  Bathroom_View();

  // The close-up chosen last, from 1: basin, tub, wardrobe, tiles, mirror.
  int CurrentObject = 0;

 private:
  struct Overview {
    bathroom::Overlay wardrobe;
    bathroom::Overlay tub;
    bathroom::Overlay mirror;
    bathroom::Overlay basin;
    bathroom::Overlay tiles;
  };

  Overview add_overview();

  // In drawing order.
  Overview overview_ = add_overview();
  bathroom::Shared shared_;
  bathroom::Basin basin_{*this, shared_, overview_.basin};
  bathroom::Tub tub_{*this, shared_, overview_.tub};
  bathroom::Wardrobe wardrobe_{*this, shared_, overview_.wardrobe};
  bathroom::Tiles tiles_{*this, shared_, overview_.tiles};
  bathroom::Mirror mirror_{*this, shared_, overview_.mirror};
};
