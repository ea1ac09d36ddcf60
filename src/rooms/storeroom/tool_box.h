// The tool box: it is sprayed, scrubbed and rinsed, and eight tools go back into it.
#pragma once

#include "rooms/storeroom/task.h"

extern coin_panal* coin_panal_Storeroom_Process_3;

class Storeroom_Process_3 : public storeroom::Task {
 public:
  Storeroom_Process_3();

 private:
  // A cleaning tool, whose effect runs and whose bar shows while it is held.
  TaskTool* add_cleaner(TaskToolOptions options, std::string_view effect, std::optional<Vec2> nozzle);
  void add_cleaners();
  void add_box_tools();
  void chain_steps();

  // What one move does with the first spray, the sponge, the second spray and a tool of the box.
  void Tool1_Action();
  void Tool2_Action();
  void Tool3_Action();
  void Tool4_Action(TaskTool& tool);

  void touch_scenery() override;
  void swing_lid(bool open);

  Sprite* box_ = nullptr;
  Sprite* dust_ = nullptr;
  Sprites drops_;
  Sprites bubbles_;
  Sprites dirt_;
  Sprites shadows_;

  TaskTool* first_spray_ = nullptr;
  TaskTool* sponge_ = nullptr;
  TaskTool* second_spray_ = nullptr;
  TaskTools box_tools_;
};
