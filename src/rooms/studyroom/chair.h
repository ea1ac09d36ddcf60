// The chair: a plank is sawn to shape and painted, the broken panel is knocked out, and the new one is nailed in.
#pragma once

#include "rooms/kit/paint_reveal.h"
#include "rooms/kit/process_scene.h"

extern coin_panal* coin_panal_Studyroom_Process_1;

class Studyroom_Process_1 : public ProcessScene {
 public:
  Studyroom_Process_1();

 private:
  void add_tools();
  void chain_steps();
  void show_big_chair();
  void hint_nail();

  // What one move or tap does with each tool.
  void Tool1_Action();
  void Tool2_Action();
  void Tool4_Action();
  void Tool5_Action();
  void Tool6_Action(TaskTool& nail);
  void Tool7_Action();

  Sprite* left_machine_;
  Sprite* plank_;
  Sprites cut_pieces_;
  Sprite* right_machine_;
  PaintReveal paint_;
  Sprite* big_chair_;
  Sprite* bucket_ = nullptr;

  TaskTool* saw_ = nullptr;
  TaskTool* brush_ = nullptr;
  TaskTool* broken_part_ = nullptr;
  TaskTool* new_part_ = nullptr;
  TaskTools nails_;
  TaskTool* hammer_ = nullptr;

  ParticleSystem* sawdust_ = nullptr;
  Sprites cut_lines_;
  Sprites nail_heads_;
  SensorDots sensors_;
  Sprites rings_;
  // The nail and the spot that the last nail hint showed.
  std::size_t hinted_nail_ = 0;
  std::size_t hinted_spot_ = 0;
};
