#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Task;

// The actions and timers that have their turn in one step of a scene. A step that a scene change cuts short is kept
// here, and finished when the scene runs again.
class Agenda {
 public:
  // Ticks every node under `root`, and lists its actions and then its timers, each in the order they were started.
  // `step` is the step of the game that this plan is for.
  void plan(Node& root, std::int64_t step);
  bool empty() const { return next_ == tasks_.size(); }
  void run_next();

 private:
  void gather(Node& node);

  std::vector<std::shared_ptr<Task>> tasks_;
  std::size_t next_ = 0;
  std::int64_t step_ = 0;
};

}  // namespace engine
