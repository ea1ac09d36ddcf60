// The frame of the garage's tasks: a StepScene whose tools can be caught while they are still sliding in.
//
//   Wall::Wall() : GarageProcess("wall.png", &coin_GarageProcess1) {
//     roller_ = add_tool_at({842, 118}, {.thumb = "roller_thumb.png", .use = "roller_use.png"});
//     on_come(1, [this] {
//       bring_in({tray, roller_->thumb});
//       await_tool({.step = 1, .tools = {roller_}, .hint = ..., .on_move = ...}, Tray::Ducks);
//     });
//     ToolCome(1);
//   }
//
//   roller_->thumb->run(leaves_with_tray(1, come(2)));   // after a tool's work, as it goes home
//   tray_calls_back(0.8);
#pragma once

#include "rooms/kit/step_scene.h"

class GarageProcess : public StepScene {
 protected:
  // A tray that ducks leaves at every touch, on the tool or not, and comes back by as much at each release.
  enum class Tray { Stays, Ducks };

  static constexpr Vec2 kTrayParked{1938, 88};

  GarageProcess(std::string background_image, coin_panal** coin_pointer);

  // A tool that waits to slide in to `home`. The tray lies over what was added before the first.
  Tool* add_tool_at(Vec2 home, ToolOptions options);
  // Awaits a tool that has just begun to slide in; its hint shows when it has stopped.
  void await_tool(Drag drag, Tray tray_rule = Tray::Stays);
  // The tray slides out, with its sound, and is parked for the next tool.
  void send_tray_away(const Action& then = {});
  // After a tool's work the tray darts in from aside, waits for the tool to be put on it, and darts off again to be
  // parked: the tool leaves with it.
  void tray_calls_back(Seconds after, Seconds stay = 0.5);
  // For the thumbnail of a tool that has gone home: it shows, and leaves with the tray; `then` comes 0.6 s later.
  static Action leaves_with_tray(Seconds after, const Action& then);
  // A flash, and back to the hub when it is white.
  void finish_task();

  Sprite* const tray;

 private:
  void touch_began() override;

  bool tray_placed_ = false;
  std::optional<int> ducking_step_;
};
