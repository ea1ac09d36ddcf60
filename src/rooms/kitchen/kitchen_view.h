// Level 1. Five things are broken, and each is mended in a close-up of its own, in any order.
#pragma once

#include "rooms/kit/room_view.h"
#include "rooms/kitchen/chimney.h"
#include "rooms/kitchen/fridge.h"
#include "rooms/kitchen/spoon_stand.h"
#include "rooms/kitchen/stove.h"
#include "rooms/kitchen/toaster.h"

extern coin_panal* CoinPanal_KitchenView;

class KitchenView : public RoomView {
 public:
  KitchenView();

 private:
  kitchen::Furnishings add_objects();
  Action OpenObjectsLayer(kitchen::Come close_up);

  // In drawing order.
  kitchen::Furnishings furnishings_ = add_objects();
  kitchen::Fridge fridge_{*this, furnishings_.fridge};
  kitchen::Toaster toaster_{*this, furnishings_.toaster};
  kitchen::Chimney chimney_{*this, furnishings_.chimney};
  kitchen::SpoonStand spoon_stand_{*this, furnishings_.spoon_stand};
  kitchen::Stove stove_{*this, furnishings_.stove};
};
