// Level 9. Five things are broken in the garage; each is mended in a scene of its own, in any order. The hub shows an
// object mended as soon as it is tapped, and its task opens under the flash.
#pragma once

#include "rooms/kit/hub_scene.h"

extern coin_panal* coin_GarageView;

class GarageView : public HubScene {
 public:
  GarageView();

 private:
  // In drawing order.
  Sprite* wall_;
  Sprite* board_;
  Sprite* open_box_;
  Sprite* rack_;
  Sprite* punctured_part_;
  Sprite* car_screw_;
  Sprite* oil_on_floor_;
};
