// What the storeroom's five tasks do alike: the screwdriver, the dustbin, and the ways in which a step ends.
#pragma once

#include "rooms/kit/process_scene.h"

namespace storeroom {

RoomStyle style_of_task(std::string background, coin_panal** coin_pointer);

// Stops an effect, and takes what it has emitted out of sight.
void put_out(ParticleSystem& effect);

// One round of the screwdriver over some screws.
struct ScrewJob {
  Sprites screws;
  Sprites rings;
  // Where the screwdriver stands to turn each.
  std::vector<Vec2> work_points;
  // Run by a screw once it has been turned.
  Action turned;
  // For ToolOut, after the last screw.
  StepNumber step;
  int held_z = 100;
};

class Task : public ProcessScene {
 protected:
  using ProcessScene::ProcessScene;

  // The tool comes on the tray, or by itself with the sound that the tray would make.
  void serve(TaskTool* tool, const Action& then = {});
  // The tray and the tool leave, and half a second later the next step begins.
  void dismiss(TaskTool* tool, StepNumber next);
  // The hand goes from the tool's home to the target, if one is left.
  void hint_at(const TaskTool& tool, const Node* target);

  // Marks a target as dealt with, and frees the tool from the finger.
  void count_hit(Node& target, int tag = kDone);
  // For a tool that has worked on one of `total` targets: the way home, then `reward`, or ToolOut after the last.
  Action after_item(TaskTool& tool, std::size_t total, const Action& reward, StepNumber step);

  // The job is read when it is needed, so it must last as long as the scene.
  TaskTool* add_screwdriver(const ScrewJob& job);
  // Makes the screws pending, each in its ring.
  static void mark_screws(const ScrewJob& job);

  // A thing that a tap shakes loose, so that it falls off the screen. It waits for `offer_tap`.
  TaskTool* add_loose_cover(std::string image, Vec2 position, int z, StepNumber next);
  void offer_tap(Node& target, Vec2 point, float rotation = 0);

  // It waits below the screen.
  Sprite* add_dustbin(float x, int z = 0);
  static void drop_into(Sprite& dustbin, Node& rubbish, const Action& then = {});

 private:
  void turn_screw(TaskTool& screwdriver, const ScrewJob& job);
};

}  // namespace storeroom
