// A scene that awaits one touch at a time. A repair says what it awaits, and the scene does the rest: the click, the
// hint, the carrying, the hit test, the lock, and the way home of a tool that is let go.
//
//   room.bring_in({tray_, hammer_->thumb}, delay, [this] {
//     room.await_drag({.step = Step::Hammer,
//                      .tools = {hammer_},
//                      .tray = tray_,
//                      .targets = {nail_},
//                      .hint = [this] { room.hand.OneWayHandMove(hammer_->position(), nail_->position()); },
//                      .on_hit = [this] { drive_nail(); }});
//   });
//
// TouchStep is the step's number S while it is awaited, S + 1 from the touch, and S + 2 after a drag's hit. From the
// touch on, TouchLock keeps out new touches until something is awaited again. Any finger moves what is held, and any
// finger's lift lets it go.
#pragma once

#include <deque>

#include "rooms/kit/room_scene.h"
#include "rooms/kit/tool.h"
#include "rooms/kit/tool_tray.h"

struct Tap {
  StepNumber step;
  // `then` is offered the index of the first of these that is under the finger.
  Nodes on;
  std::function<void()> hint;
  Handler<std::size_t> then;
  // Both count from now.
  Seconds hint_delay = 0;
  Seconds unlock_delay = 0;
  // In place of the room's click. An empty name is silence.
  std::optional<std::string> sound;
};

// Every `on_` is offered the tool; a script that runs on should keep that, not ask what is held by then.
struct Drag {
  StepNumber step;
  // The first that is under the finger and not placed is picked up. Of several, one that hits is placed.
  Tools tools;
  // From the finger to the tool.
  Vec2 lift;
  // From the finger to the TipMarker, whose box is then tested in place of the tool's.
  std::optional<Vec2> tip;
  // Steps aside on a pick-up, and comes back on a release. After a hit that is up to the script.
  ToolTray* tray = nullptr;

  // Tested in order on every move. With none, `on_move` does the work and calls `finish_drag`.
  Nodes targets;
  // A target that is hit gets this tag, and one that has it is passed over.
  std::optional<int> done_tag;
  // Tool k fits target k only.
  bool paired = false;
  // No Intersects_Sound: `on_hit` has a sound of its own, or none.
  bool quiet_hit = false;

  // Shown now, and again after a release.
  std::function<void()> hint;
  Handler<Tool&> on_pick;
  Handler<Tool&> on_move;
  // Also offered the target's index.
  Handler<Tool&, std::size_t> on_hit;
  // At a release, and when the tool is home after it.
  Handler<Tool&> on_drop;
  Handler<Tool&> on_home;

  // The rest is seldom needed.

  // After a release, in place of `hint`. `no_hint` shows none.
  std::function<void()> retry_hint;
  // Both count from now.
  Seconds hint_delay = 0;
  Seconds unlock_delay = 0;
  // In place of the room's own. An empty name is silence.
  std::optional<std::string> pick_sound;
  std::optional<ToolReturn> tool_return;
  // The tray stays for as long as another of `tools` is left on it.
  bool tray_waits_for_last = false;
};

// Any other touch, such as a stroke from one end of a wire to the other. Read the finger from the scene.
struct CustomTouch {
  StepNumber step;
  std::function<void()> hint;
  // Returns whether the touch has taken hold of something.
  std::function<bool()> began;
  std::function<void()> moved;
  // Not called after `finish_drag`. The step is awaited again by then, with no hint.
  std::function<void()> released;
};

inline void no_hint() {}

class StepScene : public RoomScene {
 public:
  // A tool among the room's own nodes, or among those of `parent`.
  Tool* add_tool(const ToolOptions& options) { return add_tool(*this, options); }
  Tool* add_tool(Node& parent, const ToolOptions& options);
  // A tool of each sprite, with its index. If `use` is given, that picture stands in for it while it is held; a "%d"
  // counts from 1.
  Tools add_pieces(const Sprites& sprites, std::string_view use = {}, const Look& use_look = {});

  // A `slide` in or out, as the room's ToolSlide says.
  void bring_in(const Nodes& nodes, Seconds delay = 0, const Action& then = {});
  void send_away(const Nodes& nodes, Seconds delay = 0, const Action& then = {});
  // The usual ToolOut, for `on_out`: these are sent away, and `next` comes.
  Handler<Seconds> departure(Nodes nodes, StepNumber next);

  // Each replaces whatever was awaited, its hint, and an unlock that was still to come.
  void await_tap(Tap tap);
  void await_drag(Drag drag);
  // A drag to a point, on which the TipMarker stands as the target. Unless it has a hint, the hand shows that way.
  void await_carry(Vec2 target, Drag drag);
  void await_touch(CustomTouch custom);
  // The same step once more, for its next item.
  void await_again() { await_again(awaited_->hint); }
  void await_again(const std::function<void()>& hint);
  // As a line of a script.
  Action again();

  // The held thing has done its work: it no longer follows the finger, and lifting the finger does nothing.
  void finish_drag();
  // Undoes that, with no pick-up: the next move of any finger carries it, and the next lift lets it go.
  void resume_drag();
  // Keeps new touches out for a while. The last call decides. Like any timer it frees them after the step's touches,
  // so a lock freed now takes a touch from the next step.
  void lock_for(Seconds time);
  // Keeps them out until the next `lock_for` frees them, whatever was due to free them sooner.
  void keep_locked();

  int TouchStep = 0;
  int TouchLock = 1;

 protected:
  using RoomScene::RoomScene;

  void touch_began() override;
  void touch_moved() override;
  void touch_ended() override;

 private:
  struct Carry;

  void touch_manage();
  void answer_touch(const std::optional<std::string>& clip);
  void delay_start(const std::function<void()>& hint, Seconds hint_delay, Seconds unlock_delay);
  bool pick_up(Carry& carry);
  void carry_along(Carry& carry);
  void test_targets(Carry& carry);
  void let_go(const std::shared_ptr<Carry>& carry);

  std::deque<Tool> tools_;
  // Shared, because a step's callback may await the next step while it is still running.
  std::shared_ptr<const CustomTouch> awaited_;
  bool holding_ = false;
};
