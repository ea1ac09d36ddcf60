// The frame of the study room's and the storeroom's tasks. It has no step number and no lock: any tool can be picked up
// that has the tag kPending and is not moving. So tools wait off the screen, and get another tag when they are done.
//
//   ChairTask::ChairTask() : ProcessScene(task_style("bench.png", &coin_panal_ChairTask)) {
//     line_ = add_sprite("line.png", {542, 631});
//     saw_ = add_tool({.thumb = "saw.png", .home = {902, 161}, .lift = {0, 100}, .tip = {0, -40}, .moves_tray = true,
//                      .hint = [this] { hint_to(*saw_, line_->position()); },
//                      .on_move = [this] { if (hits({line_})) cut(); }});
//     on_come(1, [this] { bring_tray({936, 98}); bring_in({saw_}); });
//     open();
//   }
#pragma once

#include "rooms/kit/room_scene.h"
#include "rooms/kit/tool_tray.h"

class TaskTool;

// Every `on_` is offered the tool; a script that runs on should keep that.
struct TaskToolOptions {
  std::string thumb;
  // Its picture while it is held, if it has another.
  std::string use;
  Vec2 home;
  // Off the right edge, level with its home, if not given.
  std::optional<Vec2> starts_at;
  Look look;

  // From the finger to the tool, and from the tool to the TipMarker.
  Vec2 lift;
  Vec2 tip;
  // Its z when it is picked up and when it is home again; `std::nullopt` keeps it.
  std::optional<int> held_z = 100;
  std::optional<int> home_z = 1;
  // Picking it up sends the tray aside, once StepCounter has reached `moves_tray_from`.
  bool moves_tray = false;
  int moves_tray_from = 0;

  // Shown when it has arrived, and each time it is home again. Without one, the hand is left as it is.
  std::function<void()> hint;
  // Makes it a thing to tap, not to carry.
  Handler<TaskTool&> on_tap;
  Handler<TaskTool&> on_pick;
  Handler<TaskTool&> on_move;
  // As ToolEnd starts it on its way home, and when it is there.
  Handler<TaskTool&> on_return;
  Handler<TaskTool&> on_home;

  // Which of several like pieces this is, for the task to read.
  std::size_t index = 0;
};

class TaskTool : public Sprite {
 public:
  explicit TaskTool(TaskToolOptions tool_options) : Sprite(tool_options.thumb), options(std::move(tool_options)) {}

  Vec2 home() const { return options.home; }

  TaskToolOptions options;

 private:
  friend class ProcessScene;
  bool sent_tray_aside_ = false;
};

using TaskTools = NodeList<TaskTool>;

class ProcessScene : public RoomScene {
 protected:
  // `tray_time` is how long the tray takes to step aside.
  explicit ProcessScene(RoomStyle room_style, Seconds tray_time = 0.2);

  // Where tools overlap, the one added first is picked. The tray lies over what was added before the first tool.
  TaskTool* add_tool(TaskToolOptions options);
  // Last in the constructor: the opening flash, then ToolCome(1).
  void open();

  // The tray glides to a resting place, with a sound.
  void bring_tray(Vec2 rest = {935.594f, 98.059f}, Seconds delay = 0);
  // The tools glide home in silence. When the last is there, `then` runs and that tool's hint shows.
  void bring_in(const std::vector<TaskTool*>& tools, Seconds delay = 0, const Action& then = {});
  // The same for one tool, with the sound that the tray would make.
  void bring_alone(TaskTool* tool, Seconds delay = 0, const Action& then = {});
  // Off to the right, with one sound. `then` runs on the last node when all have stopped.
  void send_away(const Nodes& nodes, const Action& then = {});
  // The hand goes from the tool's home to a point.
  void hint_to(const TaskTool& tool, Vec2 point) { hand.OneWayHandMove(tool.home(), point); }
  // The same to the first target that is kPending, plus `offset`. With none, the hand is put away.
  void OneWayHand(const TaskTool& tool, const Nodes& targets, Vec2 offset = {});
  // From the first piece that is kPending to its own place.
  void OneWayHand(const TaskTools& pieces, const std::vector<Vec2>& places);
  // Hidden rings that turn, one at each point plus `offset`.
  Sprites add_rings(const std::vector<Vec2>& points, Vec2 offset, int z);

  // The index of the first target that is kPending and under the TipMarker.
  std::optional<std::size_t> hits(const Nodes& targets) const;
  bool tip_meets(const Rect& box) const { return TipMarker->bounding_box().intersects(box); }
  // The held thing has done its work: it no longer follows the finger, and lifting the finger does nothing.
  void finish_drag() { Dragging = false; }
  // Sends a tool home, and the tray back if the tool sent it aside.
  void ToolEnd(TaskTool& tool);
  // Ends a rub or a stroke: the bar goes, the tool goes home for good, and leaves after `delay`.
  void retire(TaskTool& tool, Seconds delay, StepNumber step);

  // A touch that has picked no tool while nothing is held. It may tap the scenery, or call `begin_drag`.
  virtual void touch_scenery() {}
  void begin_drag(std::function<void()> moved, std::function<void()> released);

  // The stars, and the way back to the hub.
  void ViewCompleteParticle() { style.finale.play(*this); }
  void Popup_Close(Seconds delay);

  ToolTray* const tray;

 private:
  void touch_began() final;
  void touch_moved() final;
  void touch_ended() final;
  void glide_in(const std::vector<TaskTool*>& tools, const Glide& glide, Seconds delay, const Action& then);
  void pick_up(TaskTool& tool);
  void show_hint(const TaskTool& tool);

  std::vector<TaskTool*> tools_;
  bool Dragging = false;
  std::function<void()> moved_;
  std::function<void()> released_;
};
