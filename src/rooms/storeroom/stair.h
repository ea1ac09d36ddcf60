// The stair: the broken step is unscrewed and knocked off, and a new one is glued, screwed on and painted.
#pragma once

#include "rooms/kit/paint_reveal.h"
#include "rooms/storeroom/task.h"

extern coin_panal* coin_panal_Storeroom_Process_1;

class Storeroom_Process_1 : public storeroom::Task {
 public:
  Storeroom_Process_1();

 private:
  void add_tools();
  void chain_steps();
  void bring_screws_back();
  void hint_glue();

  // What one move does with the glue, the new step and the brush.
  void Tool3_Action();
  void Tool4_Action();
  void Tool6_Action();

  PaintReveal paint_;
  SensorDots sensors_;
  storeroom::ScrewJob screws_out_;
  storeroom::ScrewJob screws_in_;
  Sprites glue_spots_;

  TaskTool* first_screwdriver_ = nullptr;
  TaskTool* broken_step_ = nullptr;
  TaskTool* glue_ = nullptr;
  TaskTool* new_step_ = nullptr;
  TaskTool* second_screwdriver_ = nullptr;
  TaskTool* brush_ = nullptr;
  Sprite* bucket_ = nullptr;
};
