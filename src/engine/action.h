// Actions: things that a node does over time. They are values, to copy, keep and run on any number of nodes.
//
//   hammer->run(jump_to({318, 162}, 0.5, {.height = 100}),
//               repeat(4, rotate_to(20, 0.3), sound("hammersound.mp3"), rotate_to(0, 0.2)),
//               [this] { mend(); });
//
// An action reads its node when it starts, not when it is made.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/ease.h"
#include "engine/geometry.h"

namespace engine {

class Motion;
class Node;

class Action {
 public:
  using Factory = std::function<std::unique_ptr<Motion>(Node&)>;

  // Does nothing, and takes no time.
  Action() = default;
  // Any `void()` callable is an action that calls it.
  template <std::invocable Callback>
  Action(Callback callback) : Action(call(std::move(callback))) {}

  static Action call(std::function<void()> callback);
  static Action from(Factory factory);
  // One performance of this action on `node`.
  std::unique_ptr<Motion> start(Node& node) const;

 private:
  std::shared_ptr<const Factory> factory_;
};

// Combining.

// One after another; time left over by one goes to the next.
Action sequence(std::vector<Action> members);
// All at once, for as long as the longest.
Action spawn(std::vector<Action> members);
// `times` may be kForever.
Action repeat(int times, Action body);

template <std::convertible_to<Action>... Members>
Action sequence(Members... members) {
  return sequence(std::vector<Action>{Action(std::move(members))...});
}
template <std::convertible_to<Action>... Members>
Action spawn(Members... members) {
  return spawn(std::vector<Action>{Action(std::move(members))...});
}
template <std::convertible_to<Action>... Members>
Action repeat(int times, Members... members) {
  return repeat(times, sequence(std::move(members)...));
}
template <std::convertible_to<Action>... Members>
Action forever(Members... members) {
  return repeat(kForever, std::move(members)...);
}

// Over time.

Action wait(Seconds time);

// Moves and jumps on one node add up, and a position set meanwhile shifts the rest of the way.
Action move_by(Vec2 distance, Seconds time, Ease ease = Ease::Linear);
Action move_to(Vec2 target, Seconds time, Ease ease = Ease::Linear);

struct Jump {
  float height = 0;
  int jumps = 1;
  Ease ease = Ease::Linear;
};
Action jump_by(Vec2 distance, Seconds time, Jump jump);
Action jump_to(Vec2 target, Seconds time, Jump jump);

Action scale_to(float scale, Seconds time, Ease ease = Ease::Linear);
Action scale_to(Vec2 scale, Seconds time, Ease ease = Ease::Linear);

// Degrees, clockwise. `rotate_to` goes the short way round, but corrects by one turn only: to 720 is a whole turn.
Action rotate_to(float angle, Seconds time, Ease ease = Ease::Linear);
Action rotate_by(float angle, Seconds time, Ease ease = Ease::Linear);
// Turns out of the screen's plane, about the x and y axes. See Node::tilt.
Action tilt_to(Vec2 angles, Seconds time, Ease ease = Ease::Linear);

// From the opacity that the node has then.
Action fade_to(int opacity, Seconds time);
Action fade_in(Seconds time);
Action fade_out(Seconds time);

// For a Sprite: shows each picture for `frame_time`, and keeps the last.
Action animate(std::vector<std::string> images, Seconds frame_time);
// For a ProgressTimer.
Action progress_to(float percentage, Seconds time);

// Any other change over time: `begin` reads the node and returns what to do at each point of the way, from 0 to 1.
using Tween = std::function<void(double)>;
Action tween(Seconds time, Ease ease, std::function<Tween(Node&)> begin);

// At once.

Action show();
Action hide();
Action place(Vec2 position);
// Plays a clip once, at full volume. With no name, it is silent.
Action sound(std::string clip);
// Calls `callback` with the node that is running the action.
Action with_node(std::function<void(Node&)> callback);
// Runs the action that `choose` returns when its turn comes.
Action later(std::function<Action()> choose);

}  // namespace engine
