// The wall: three loose pieces are knocked out, cement is spread over the hole, and three new parts fill it.
#pragma once

#include "rooms/kit/paint_reveal.h"
#include "rooms/storeroom/task.h"

extern coin_panal* coin_panal_Storeroom_Process_5;

class Storeroom_Process_5 : public storeroom::Task {
 public:
  Storeroom_Process_5();

 private:
  void add_hammer_and_trowel();
  void add_parts();
  void chain_steps();
  void hint_hammer();

  // What one move does with the hammer, the trowel and a new part.
  void Tool1_Action();
  void Tool2_Action();
  void Tool_3_4_5_Action(TaskTool& part);
  void after_placing();

  // In drawing order.
  Sprite* shadow_;
  Sprite* broken_wall_;
  PaintReveal cement_;
  Sprites pieces_;
  ParticleSystem* powder_;
  SensorDots sensors_;

  TaskTool* hammer_ = nullptr;
  TaskTool* trowel_ = nullptr;
  TaskTools parts_;
  Sprite* bowl_ = nullptr;
  Sprite* panel_ = nullptr;
};
