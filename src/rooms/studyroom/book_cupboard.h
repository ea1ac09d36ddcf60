// The book cupboard: the broken shelf goes in the bin, a new one is glued in, the dirt is picked out, and the books go
// back on the shelf.
#pragma once

#include "rooms/kit/process_scene.h"

extern coin_panal* coin_panal_Studyroom_Process_3;

class Studyroom_Process_3 : public ProcessScene {
 public:
  Studyroom_Process_3();

 private:
  void add_tools();
  void chain_steps();
  void drop_dirt();

  // What one move does with a broken piece, the glue, the new shelf, the tweezers and a book.
  void Tool_2_3_Action(TaskTool& piece);
  void Tool4_Action();
  void Tool5_Action();
  void Tool6_Action();
  void Tool7_Action(TaskTool& book);

  Sprites shelf_slots_;
  Sprite* glue_mark_;
  Sprite* dirt_;
  Sprite* dustbin_ = nullptr;
  TaskTools pieces_;
  TaskTool* glue_ = nullptr;
  TaskTool* new_shelf_ = nullptr;
  TaskTool* tweezers_ = nullptr;
  TaskTools books_;
  ParticleSystem* glue_drip_ = nullptr;
};
