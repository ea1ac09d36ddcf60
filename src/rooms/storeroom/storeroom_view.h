// Level 8. Five things are broken, and each is mended in a scene of its own, in any order.
#pragma once

#include "rooms/kit/hub_scene.h"

extern coin_panal* coin_panal_Storeroom_View;

class Storeroom_View : public HubScene {
 public:
  Storeroom_View();

 private:
  void Fan_Animation();
  void mend_switch_board();
  void mend_tool_kit();

  // In drawing order.
  Sprite* wall_;
  Sprite* step_;
  Sprite* fan_;
  Sprite* wire_;
  Sprite* tool_kit_;
  Sprites scattered_tools_;
  ParticleSystem* smoke_;
};
