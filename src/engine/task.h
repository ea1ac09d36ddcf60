// The running side of actions and timers. Private to the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node.h"

namespace engine {

// An action or a timer that has been started on a node.
class Task {
 public:
  explicit Task(std::string name = {}) : name_(std::move(name)) {}
  virtual ~Task() = default;

  // Lets `time` pass, and returns whether that was its last turn.
  virtual bool step(Ticks time) = 0;

  const std::string& name() const { return name_; }
  // Only timers have names.
  bool is_timer() const { return !name_.empty(); }
  // Rises with every task that is started.
  std::uint64_t serial() const { return serial_; }
  Node& node() const { return *node_; }
  bool stopped() const { return list_ == nullptr; }
  // It has had no turn yet.
  bool fresh() const { return fresh_; }

  // Joins the tasks of a node.
  static void start(std::shared_ptr<Task> task, Node& node, std::vector<std::shared_ptr<Task>>& list);
  // Leaves them. The caller must hold a reference of its own.
  void stop();
  static void stop_all(std::vector<std::shared_ptr<Task>>& list);

  // Its turn in a step. The first turn lets no time pass, unless it was started between steps: then its clock has run
  // since the end of the last one.
  void take_turn();
  // Its clock starts in this step, whenever it was started: for what a scene's set-up starts, as the scene arrives.
  void count_from_now() { head_start_ = 0; }
  // How many turns of no time, each started by the one before, led to this one in the step it was started in. Only a
  // call that starts itself again and again goes deep.
  int depth() const { return depth_; }
  // Those started since the last call, in order.
  static std::vector<std::shared_ptr<Task>> take_started();

 private:
  std::string name_;
  std::uint64_t serial_ = 0;
  Node* node_ = nullptr;
  std::vector<std::shared_ptr<Task>>* list_ = nullptr;
  bool fresh_ = true;
  Ticks head_start_ = 0;
  int depth_ = 0;
};

// One performance of an Action.
class Motion {
 public:
  virtual ~Motion() = default;

  // Lets `time` pass. Once the motion has ended, returns what it did not use. A callback may stop `task`, and nothing
  // more may happen then.
  virtual std::optional<Ticks> advance(Ticks time, const Task& task) = 0;
};

// Shifts a node bit by bit, so that whatever else moves it adds to this.
class Travel {
 public:
  static Travel by(Node& node, Vec2 distance);
  static Travel to(Node& node, Vec2 target);

  // Goes on to `share` of the distance, and `lift` points above that.
  void reach(double share, double lift = 0);

 private:
  Travel(Node& node, std::int64_t x, std::int64_t y) : node_(&node), x_(x), y_(y) {}

  Node* node_;
  std::int64_t x_;
  std::int64_t y_;
  std::int64_t gone_x_ = 0;
  std::int64_t gone_y_ = 0;
};

}  // namespace engine
