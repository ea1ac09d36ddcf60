/*
 * Builds the actions that nodes run, out of a few kinds of Motion. An Action is a shared recipe,
 * and start makes a Motion from it that holds the progress of one performance. Timed drives a
 * Tween over a length of time, Chain runs actions in turn and Together runs them side by side; the
 * public functions are made from these. Motion::advance takes the ticks of a step and returns
 * nothing while it has more to do, or else the ticks it didn't need, which lets a chain go on
 * within the same step.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/task.h"

namespace engine {
namespace {

// Calls a Tween with the eased share of its time that has passed. With no time, that is one call.
class Timed : public Motion {
 public:
  Timed(Ticks length, Ease ease, Tween tween) : length_(length), ease_(ease), tween_(std::move(tween)) {}

  std::optional<Ticks> advance(Ticks time, const Task& /*task*/) override {
    elapsed_ += time;
    // With length 10, 8 ticks elapsed and 5 more to come, elapsed becomes 13: the tween gets
    // exactly 1, and 3 ticks are handed back. A length of 0 ends on the first call, even one of 0
    // ticks, so the division below never sees it.
    const bool ended = elapsed_ >= length_;
    if (tween_) tween_(ended ? 1 : eased(ease_, static_cast<double>(elapsed_) / static_cast<double>(length_)));
    return ended ? std::optional(elapsed_ - length_) : std::nullopt;
  }

 private:
  Ticks length_;
  Ticks elapsed_ = 0;
  Ease ease_;
  Tween tween_;
};

// Runs what `next` hands it, one action after another, until it hands none.
class Chain : public Motion {
 public:
  using Next = std::function<std::optional<Action>(int index)>;

  Chain(Node& node, Next next, bool endless) : node_(node), next_(std::move(next)), endless_(endless) {}

  std::optional<Ticks> advance(Ticks time, const Task& task) override {
    while (!task.stopped()) {
      // Tells a motion started in this pass from one carried over from an earlier step. The check
      // for rounds that take no time applies to the former.
      const bool fresh = !current_;
      if (fresh) {
        const std::optional<Action> action = next_(index_++);
        if (!action) return time;
        // next_ may run game code, as later does, and that code can stop this very task. Nothing
        // more is started then.
        if (task.stopped()) break;
        current_ = action->start(node_);
      }
      const std::optional<Ticks> left = current_->advance(time, task);
      if (!left) break;
      current_.reset();
      // An endless round that takes no time comes once a step.
      if (endless_ && fresh && *left == time) break;
      // The next action gets what the last one left, so a chain doesn't lose part of a step at
      // each joint.
      time = *left;
    }
    return std::nullopt;
  }

 private:
  Node& node_;
  Next next_;
  bool endless_;
  int index_ = 0;
  std::unique_ptr<Motion> current_;
};

class Together : public Motion {
 public:
  Together(Node& node, const std::vector<Action>& members) {
    // All members start before any of them advances, so tweens given directly to spawn read the
    // node as it was before the others changed it.
    for (const Action& member : members) running_.push_back(member.start(node));
  }

  std::optional<Ticks> advance(Ticks time, const Task& task) override {
    // The member that ends last has the least to spare. In a step of 6 ticks, members of 2 and 5
    // leave 4 and 1, so 1 is passed on. With no members, the whole step is.
    Ticks unused = time;
    for (auto& motion : running_) {
      if (task.stopped()) break;
      if (const std::optional<Ticks> left = motion->advance(time, task)) {
        unused = std::min(unused, *left);
        // Only emptied here, because erasing would upset the loop; the empty places are removed
        // after it.
        motion.reset();
      }
    }
    std::erase(running_, nullptr);
    return running_.empty() ? std::optional(unused) : std::nullopt;
  }

 private:
  std::vector<std::unique_ptr<Motion>> running_;
};

Action chain(Chain::Next next, bool endless = false) {
  // Copies of the action share one `next`, while each performance counts its own index. So `next`
  // should depend on the index and not keep a count of its own.
  return Action::from([next = std::make_shared<Chain::Next>(std::move(next)), endless](Node& node) {
    return std::make_unique<Chain>(
        node, [next](int index) { return (*next)(index); }, endless);
  });
}

float between(float from, float to, double t) { return static_cast<float>(std::lerp(double{from}, double{to}, t)); }

Vec2 between(Vec2 from, Vec2 to, double t) { return {between(from.x, to.x, t), between(from.y, to.y, t)}; }

struct Turn {
  float from;
  float to;

  float at(double t) const { return between(from, to, t); }
};

Turn short_way(float from, float to) {
  // Brings the start within one turn, so 725 becomes 5. Then 350 to 10 is a difference of -340 and
  // becomes 350 to 370, a turn of 20 forwards. A difference of exactly 180 is left alone.
  from = std::fmod(from, 360.F);
  if (to - from > 180) return {from, to - 360};
  if (to - from < -180) return {from, to + 360};
  return {from, to};
}

Tween hopping(Travel travel, Jump jump) {
  return [travel, jump](double t) mutable {
    // The share of the current jump that is done. With 2 jumps, t = 0.25 gives 0.5, where 4 * 0.5
    // * 0.5 = 1 is the full height. At t = 1 it wraps to 0, so the node lands with no height left.
    const double hop = std::fmod(t * jump.jumps, 1);
    travel.reach(t, jump.height * 4 * hop * (1 - hop));
  };
}

Tween scaling(Node& node, Vec2 to) {
  // The starting scale is read once, when the motion starts. The node is held by reference and
  // must outlive the motion.
  return [&node, from = node.scale(), to](double t) { node.set_scale(between(from, to, t)); };
}

Tween turning(Node& node, Turn turn) {
  return [&node, turn](double t) { node.set_rotation(turn.at(t)); };
}

Tween tilting(Node& node, Turn x, Turn y) {
  return [&node, x, y](double t) { node.set_tilt({x.at(t), y.at(t)}); };
}

}  // namespace

Action Action::from(Factory factory) {
  Action action;
  action.factory_ = std::make_shared<const Factory>(std::move(factory));
  return action;
}

Action Action::call(std::function<void()> callback) {
  if (!callback) return {};
  return with_node([callback = std::move(callback)](Node& /*node*/) { callback(); });
}

std::unique_ptr<Motion> Action::start(Node& node) const {
  // An action without a factory still yields a motion, one that ends at once and hands back all
  // its time, so Chain and Together need no special case.
  return factory_ ? (*factory_)(node) : std::make_unique<Timed>(0, Ease::Linear, nullptr);
}

Action sequence(std::vector<Action> members) {
  if (members.size() == 1) return members.front();
  return chain([members = std::move(members)](std::size_t index) {
    return index < members.size() ? std::optional(members[index]) : std::nullopt;
  });
}

Action spawn(std::vector<Action> members) {
  return Action::from([members = std::move(members)](Node& node) { return std::make_unique<Together>(node, members); });
}

Action repeat(int times, Action body) {
  // Any other count of 0 or less runs the body no times.
  const bool endless = times == kForever;
  return chain(
      [=, body = std::move(body)](int index) { return endless || index < times ? std::optional(body) : std::nullopt; },
      endless);
}

Action later(std::function<Action()> choose) {
  // The choice is made when the chain is first advanced, not when it is started, so it sees what
  // earlier actions did.
  return chain([choose = std::move(choose)](int index) { return index == 0 ? std::optional(choose()) : std::nullopt; });
}

Action tween(Seconds time, Ease ease, std::function<Tween(Node&)> begin) {
  return Action::from([length = to_ticks(time), ease, begin = std::move(begin)](Node& node) {
    return std::make_unique<Timed>(length, ease, begin(node));
  });
}

Action wait(Seconds time) {
  return tween(time, Ease::Linear, [](Node& /*node*/) { return Tween(); });
}

// A move is a jump of height 0, so both go through Travel.
Action move_by(Vec2 distance, Seconds time, Ease ease) { return jump_by(distance, time, {.ease = ease}); }

Action move_to(Vec2 target, Seconds time, Ease ease) { return jump_to(target, time, {.ease = ease}); }

Action jump_by(Vec2 distance, Seconds time, Jump jump) {
  return tween(time, jump.ease, [=](Node& node) { return hopping(Travel::by(node, distance), jump); });
}

Action jump_to(Vec2 target, Seconds time, Jump jump) {
  return tween(time, jump.ease, [=](Node& node) { return hopping(Travel::to(node, target), jump); });
}

Action scale_to(float scale, Seconds time, Ease ease) { return scale_to(Vec2{scale, scale}, time, ease); }

Action scale_to(Vec2 scale, Seconds time, Ease ease) {
  return tween(time, ease, [=](Node& node) { return scaling(node, scale); });
}

Action rotate_to(float angle, Seconds time, Ease ease) {
  return tween(time, ease, [=](Node& node) { return turning(node, short_way(node.rotation(), angle)); });
}

Action rotate_by(float angle, Seconds time, Ease ease) {
  // Skips short_way on purpose: by 720 is two whole turns.
  return tween(time, ease, [=](Node& node) { return turning(node, {node.rotation(), node.rotation() + angle}); });
}

Action tilt_to(Vec2 angles, Seconds time, Ease ease) {
  return tween(time, ease, [=](Node& node) {
    return tilting(node, short_way(node.tilt().x, angles.x), short_way(node.tilt().y, angles.y));
  });
}

Action fade_to(int opacity, Seconds time) {
  return tween(time, Ease::Linear, [=](Node& node) -> Tween {
    return [&node, from = node.opacity(), opacity](double t) {
      // The cast drops the fraction: half way from 0 to 255 is 127. At t = 1 the result is exactly
      // the target.
      node.set_opacity(from + static_cast<int>((opacity - from) * t));
    };
  });
}

Action fade_in(Seconds time) { return fade_to(255, time); }

Action fade_out(Seconds time) { return fade_to(0, time); }

Action with_node(std::function<void(Node&)> callback) {
  // The callback sits in the tween and not in `begin`, so it runs on the motion's turn and not
  // while the motion is being started.
  return tween(0, Ease::Linear, [callback = std::move(callback)](Node& node) -> Tween {
    return [&node, callback](double /*t*/) { callback(node); };
  });
}

Action show() {
  return with_node([](Node& node) { node.set_visible(true); });
}

Action hide() {
  return with_node([](Node& node) { node.set_visible(false); });
}

Action place(Vec2 position) {
  return with_node([=](Node& node) { node.set_position(position); });
}

Action sound(std::string clip) {
  if (clip.empty()) return {};
  return [clip = std::move(clip)] { audio::play(clip); };
}

}  // namespace engine
