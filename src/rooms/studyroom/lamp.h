// The lamp: its cover is unscrewed and its broken glass and old light taken out; then it is dusted, and a new light
// and a new cover are screwed on.
#pragma once

#include "rooms/kit/process_scene.h"

extern coin_panal* coin_panal_Studyroom_Process_4;

class Studyroom_Process_4 : public ProcessScene {
 public:
  Studyroom_Process_4();

 private:
  struct Turn;

  // What comes out of the lamp, and then what goes in, in the order of the steps.
  void add_tools();
  void add_new_parts();
  void chain_steps();
  void drop_screws_in();
  // The first screw still to do, plus `offset`.
  void hint_screw(const TaskTool& screwdriver, Vec2 offset);

  // One turn of a screwdriver, on whichever screw its marker meets.
  void turn_screw(TaskTool& screwdriver, const Turn& turn);
  void Tool2_Action();
  void Tool3_Action();
  void Tool4_Action();
  // The new light and the new cover drop into the lamp.
  void fit(TaskTool& part, Vec2 place, StepNumber next);

  Sprite* dust_;
  TaskTool* first_screwdriver_ = nullptr;
  TaskTool* glass_ = nullptr;
  TaskTool* old_light_ = nullptr;
  TaskTool* towel_ = nullptr;
  TaskTool* new_light_ = nullptr;
  TaskTool* cover_ = nullptr;
  TaskTool* second_screwdriver_ = nullptr;
  Sprites screws_;
  Sprites rings_;
};
