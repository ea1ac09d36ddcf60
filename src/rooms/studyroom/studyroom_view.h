// Level 3. The chair, the map board, the book cupboard, the lamp and the laptop are each mended in a scene of their
// own, in any order.
#pragma once

#include "rooms/kit/hub_scene.h"

extern coin_panal* coin_panal_Studyoom_View;

class Studyoom_View : public HubScene {
 public:
  Studyoom_View();
};
