// The laptop: its cracked screen is swapped, its missing keys are put back, and it is plugged in and switched on.
#pragma once

#include "rooms/kit/process_scene.h"

extern coin_panal* coin_panal_Studyroom_Process_5;

class Studyroom_Process_5 : public ProcessScene {
 public:
  Studyroom_Process_5();

 private:
  void add_tools();
  void chain_steps();

  // What a tap or a move does with each tool.
  void Tool1_Action();
  void Tool2_Action();
  void Tool3_Action(TaskTool& key);
  void Tool4_Action();
  void Tool5_Action();

  Sprite* plugged_charger_;
  TaskTool* old_screen_ = nullptr;
  TaskTool* new_screen_ = nullptr;
  TaskTools keys_;
  TaskTool* charger_ = nullptr;
  TaskTool* switch_ = nullptr;
};
