// The switch board: it is swept, its cables are joined, it gets new batteries, and a long wire is plugged in.
#pragma once

#include "rooms/storeroom/task.h"

extern coin_panal* coin_panal_Storeroom_Process_4;

class Storeroom_Process_4 : public storeroom::Task {
 public:
  Storeroom_Process_4();

 private:
  void add_broom();
  void add_lumps_and_batteries();
  void add_switch_and_wire();
  void add_cables();
  void chain_steps();

  void hint_cable();
  void hint_lump();
  void hint_battery();

  // What one move does with a lump, a battery and the long wire.
  void Tool2_Action(TaskTool& lump);
  void Tool3_Action(TaskTool& battery);
  void Tool4_Action();

  void touch_scenery() override;
  void take_cable_end(std::size_t cable, const Node& other_end);
  void drop_cable_end();
  void Cable_Move(std::size_t cable);

  Sprite* WireEnd = nullptr;
  Sprites DustPatch;
  Sprites Cable;
  Sprites CableEndA;
  Sprites CableEndB;
  ParticleSystem* Smoke = nullptr;
  ParticleSystem* Sparks = nullptr;
  Layer* BoardCloseUp = nullptr;
  Sprite* dustbin_ = nullptr;

  TaskTool* broom_ = nullptr;
  TaskTools lumps_;
  TaskTools batteries_;
  TaskTool* switch_ = nullptr;
  TaskTool* long_wire_ = nullptr;
};
