/*
 * Keeps the node tree, turns each node's placement into transforms, and ties actions and timers to
 * the node that they act on. Parents own their children in a list sorted by z, and insert and
 * detach are the pair through which a node enters and leaves that list. Transforms are worked out
 * afresh on each call, by climbing the parents. Actions and timers are both wrapped as tasks,
 * which the node stops when it is removed or destroyed.
 */
#include "engine/node.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "engine/director.h"
#include "engine/graphics/texture.h"
#include "engine/task.h"

namespace engine {
namespace {

// Positions count in units of 2^-32 of a point: 1.5 points is stored as 6442450944.
constexpr double kFixedOne = 0x1p32;
constexpr Vec2 kNowhere{-1e9F, -1e9F};

std::int64_t to_fixed(double points) { return std::llround(points * kFixedOne); }
float to_points(std::int64_t fixed) { return static_cast<float>(static_cast<double>(fixed) / kFixedOne); }

// Exact at right angles, so that a quarter turn does not smear a box's edges.
float cosine(float degrees) {
  if (degrees == 0) return 1;
  const double value = std::cos(degrees * std::numbers::pi / 180);
  return std::abs(value) < 1e-9 ? 0 : static_cast<float>(value);
}
// Shifting by a quarter turn reuses the rounding in cosine: sine(0) is cosine(-90), exactly 0, and
// sine(90) is cosine(0), exactly 1.
float sine(float degrees) { return cosine(degrees - 90); }

// Done as soon as the motion's advance returns a value, whatever that value is.
class RunningAction : public Task {
 public:
  explicit RunningAction(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}

  bool step(Ticks time) override { return motion_->advance(time, *this).has_value(); }

 private:
  std::unique_ptr<Motion> motion_;
};

// An interval that comes to no ticks is raised to one step, or the loop in step would never get
// past the present.
class Timer : public Task {
 public:
  Timer(std::string_view name, Seconds interval, std::function<void()> callback, const TimerOptions& options)
      : Task(std::string(name)),
        callback_(std::move(callback)),
        interval_(to_ticks(interval) > 0 ? to_ticks(interval) : kTicksPerStep),
        due_in_(options.delay ? to_ticks(*options.delay) : interval_),
        repeats_(options.repeats) {}

  bool step(Ticks time) override {
    // Catches up on all calls that fell due within the time. With 3 ticks to go, an interval of 2
    // and 8 ticks passing, due_in_ runs -5, -3, -1, 1: three calls. The callback may stop its own
    // timer, so that is checked before each call.
    for (due_in_ -= time; due_in_ <= 0 && !stopped(); due_in_ += interval_) {
      callback_();
      // The count is tested before it drops, so repeats of 2 gives three calls: it reads 2, then
      // 1, then 0, which ends the timer.
      if (repeats_ != kForever && repeats_-- == 0) return true;
    }
    return false;
  }

 private:
  std::function<void()> callback_;
  Ticks interval_;
  Ticks due_in_;
  int repeats_;
};

}  // namespace

Node::Node() = default;

Node::~Node() {
  Task::stop_all(actions_);
  Task::stop_all(timers_);
}

void Node::insert(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // Needs children_ sorted by z. The upper bound puts a newcomer behind its equals: a 1 added to
  // 0, 1, 1, 2 lands just before the 2.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

// The node must have a parent. The caller receives ownership, so dropping the result destroys the
// node.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::move_under(Node& new_parent, int z) {
  // Set before insert, which sorts by it. The new parent must not be this node or one below it, or
  // the two would own each other.
  z_ = z;
  new_parent.insert(detach());
}

void Node::remove() {
  if (parent_ == nullptr) return;
  stop_everything();
  // Ownership goes to the director rather than ending here, so a callback can remove the very node
  // that it is running for.
  director().removed_.push_back(detach());
}

void Node::stop_everything() {
  Task::stop_all(actions_);
  Task::stop_all(timers_);
  touch_listener_.reset();
  for (const auto& child : children_) child->stop_everything();
}

void Node::set_z(int z) {
  // An unchanged z skips the move, which would otherwise send the node behind its equals.
  if (parent_ != nullptr && z != z_) move_under(*parent_, z);
  z_ = z;
}

// Goes through the setters, so an overridden set_opacity takes effect here too.
void Node::set(const Look& look) {
  if (look.z) set_z(*look.z);
  if (look.scale) set_scale(*look.scale);
  if (look.rotation) set_rotation(*look.rotation);
  if (look.anchor) set_anchor(*look.anchor);
  if (look.opacity) set_opacity(*look.opacity);
  if (look.visible) set_visible(*look.visible);
  if (look.tag) set_tag(*look.tag);
}

Vec2 Node::position() const { return {to_points(x_), to_points(y_)}; }

void Node::set_position(Vec2 position) {
  x_ = to_fixed(position.x);
  y_ = to_fixed(position.y);
}

Transform Node::to_parent_transform() const {
  // Tilt only shortens an axis: a y tilt of 60 halves the width, and 180 gives a scale of -1.
  const Vec2 scale{scale_.x * cosine(tilt_.y), scale_.y * cosine(tilt_.x)};
  Transform transform{scale.x, 0, 0, scale.y};
  if (rotation_ != 0) {
    const float cos = cosine(rotation_);
    const float sin = sine(rotation_);
    transform = {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y};
  }
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  // Solved so that the pivot lands on the position. A 100 by 50 node, anchored at its centre, at
  // scale 2 and position (200, 100), has its pivot scaled to (100, 50), so its corner goes to
  // (100, 50). Placed by corner, the unscaled pivot is added, giving (150, 75): the corner matches
  // the position only while unscaled and unturned.
  const Vec2 origin = position() + ((placed_by_corner_ ? pivot : Vec2{}) - transform.apply(pivot));
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::to_screen_transform() const {
  return parent_ != nullptr ? parent_->to_screen_transform() * to_parent_transform() : to_parent_transform();
}

Rect Node::bounding_box() const { return to_parent_transform().apply(Rect{0, 0, size_.width, size_.height}); }

Rect Node::screen_box() const { return to_screen_transform().apply(Rect{0, 0, size_.width, size_.height}); }

Vec2 Node::to_screen(Vec2 local) const { return to_screen_transform().apply(local); }

Vec2 Node::to_local(Vec2 screen) const {
  const auto inverse = to_screen_transform().inverse();
  return inverse ? inverse->apply(screen) : kNowhere;
}

bool Node::shown() const { return visible_ && (parent_ == nullptr || parent_->shown()); }

void Node::set_opacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

void Node::hurry_pictures() const {
  Pictures pictures;
  gather_pictures(pictures, false);
  // Sorted for the binary search below, which drops a hidden picture that is also in use by a
  // visible node.
  std::ranges::sort(pictures.shown);
  std::erase_if(pictures.hidden, [&](Texture* picture) { return std::ranges::binary_search(pictures.shown, picture); });
  textures::hurry(std::move(pictures.hidden));
  textures::hurry(std::move(pictures.shown));
}

void Node::gather_pictures(Pictures& pictures, bool hidden) const {
  hidden = hidden || !visible_;
  add_pictures(hidden ? pictures.hidden : pictures.shown);
  for (const auto& child : children_) child->gather_pictures(pictures, hidden);
}

void Node::run(const Action& action) {
  Task::start(std::make_shared<RunningAction>(action.start(*this)), *this, actions_);
}

void Node::stop_actions() { Task::stop_all(actions_); }

void Node::schedule(std::string_view name, Seconds interval, std::function<void()> callback, TimerOptions options) {
  unschedule(name);
  Task::start(std::make_shared<Timer>(name, interval, std::move(callback), options), *this, timers_);
}

void Node::schedule_once(std::string_view name, Seconds delay, std::function<void()> callback) {
  // The interval of 0 is never waited for, since the timer ends with its first call.
  schedule(name, 0, std::move(callback), {.repeats = 0, .delay = delay});
}

void Node::unschedule(std::string_view name) {
  const auto found = std::ranges::find(timers_, name, &Task::name);
  // The copy keeps the timer alive through stop, even if its place in timers_ goes meanwhile.
  if (found != timers_.end()) std::shared_ptr(*found)->stop();
}

void Node::listen(TouchListener listener) { touch_listener_ = std::make_shared<TouchListener>(std::move(listener)); }

Layer::Layer() {
  set_size(kDesignSize);
  set_anchor({0.5, 0.5});
  place_by_corner();
}

Travel Travel::by(Node& node, Vec2 distance) { return {node, to_fixed(distance.x), to_fixed(distance.y)}; }

Travel Travel::to(Node& node, Vec2 target) {
  return {node, to_fixed(target.x) - node.x_, to_fixed(target.y) - node.y_};
}

// Both shares and lift are measured from the start, and only the change since the last call is
// added, so several travels can move one node at once. Over 100 points, shares of 0.25 and then
// 0.6 add 25 and then 35. A lift that returns to 0 leaves no trace.
void Travel::reach(double share, double lift) {
  const std::int64_t x = std::llround(static_cast<double>(x_) * share);
  const std::int64_t y = std::llround(static_cast<double>(y_) * share) + to_fixed(lift);
  node_->x_ += x - std::exchange(gone_x_, x);
  node_->y_ += y - std::exchange(gone_y_, y);
}

}  // namespace engine
