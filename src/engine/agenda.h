#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Task;

// The actions and timers that have their turn in one step of a scene: its actions, and then its timers, each in the
// order they were started. What a turn starts in the scene joins them, in the same order, and has its first turn in
// this step too. A step that a scene change cuts short is kept here, and finished when the scene runs again.
class Agenda {
 public:
  // Ticks every node under `root`, and lists all that it runs.
  void plan(Node& root);
  // Lists only what has had no turn yet, and ticks nothing: the first step of a scene that has just arrived, whose
  // set-up started these. Their clocks start now.
  void plan_arrival(Node& root);
  bool empty() const { return next_ == tasks_.size(); }
  // Gives the next its turn. `root` is the running scene, for what that turn starts.
  void run_next(const Node& root);

 private:
  void gather(Node& node, bool tick);
  void take_in_started(const Node& root);

  std::vector<std::shared_ptr<Task>> tasks_;
  std::size_t next_ = 0;
};

}  // namespace engine
