// The map board: eight pictures go back on the map, and a new frame is marked out, cut and glued round it.
#pragma once

#include "rooms/kit/process_scene.h"

extern coin_panal* coin_panal_Studyroom_Process_2;

class Studyroom_Process_2 : public ProcessScene {
 public:
  Studyroom_Process_2();

 private:
  void add_tools();
  void chain_steps();
  void bring_pictures();
  void change_board();
  // To the first line still to do.
  void hint_line(const TaskTool& tool);

  // What one move does with a picture, the marker, the cutter and the glue.
  void Tool1_Action(TaskTool& picture);
  void Tool2_Action();
  void Tool3_Action();
  void Tool4_Action();

  Sprite* wood_board_;
  Sprite* finished_map_;
  Sprite* frame_piece_;
  Sprite* glue_mark_;
  Sprites slots_;
  TaskTools pictures_;
  TaskTool* marker_ = nullptr;
  TaskTool* cutter_ = nullptr;
  TaskTool* glue_ = nullptr;
  ParticleSystem* wood_dust_ = nullptr;
  NodeList<ProgressTimer> lines_;
};
