// The exhaust fan: its glass comes off, the dust is wiped away, a blade is changed, and the glass is bolted on again.
#pragma once

#include "rooms/kit/opacity_rub.h"
#include "rooms/storeroom/task.h"

extern coin_panal* coin_panal_Storeroom_Process_2;

class Storeroom_Process_2 : public storeroom::Task {
 public:
  Storeroom_Process_2();

 private:
  void add_fan();
  void add_tools();
  void add_bolts();
  void chain_steps();
  void bring_bolts();
  void hint_bolt();

  // What one move does with the hanky, the broken blade, the new blade and a bolt, and a tap on the new glass.
  void Tool3_Action(const OpacityRub& wipe);
  void Tool5_Action();
  void Tool6_Action();
  void Tool8_9_10_11_Action(TaskTool& bolt);
  void Tool7_Action();

  Sprite* part_shadow_ = nullptr;
  Sprite* dust_ = nullptr;
  Sprite* dustbin_ = nullptr;
  // Once they have fallen out, the screws stand unseen for their holes, until a bolt fills each.
  Sprites screws_;
  storeroom::ScrewJob unscrewing_;
  storeroom::ScrewJob tightening_;

  TaskTool* first_screwdriver_ = nullptr;
  TaskTool* old_glass_ = nullptr;
  TaskTool* hanky_ = nullptr;
  TaskTool* broken_part_ = nullptr;
  TaskTool* new_part_ = nullptr;
  TaskTool* new_glass_ = nullptr;
  TaskTools bolts_;
  TaskTool* second_screwdriver_ = nullptr;
};
