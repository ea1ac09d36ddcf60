#include "engine/agenda.h"

#include <algorithm>
#include <tuple>

#include "engine/task.h"

namespace engine {

void Agenda::plan(Node& root) {
  tasks_.clear();
  next_ = 0;
  gather(root);
  // Only timers have names.
  std::ranges::sort(tasks_, {}, [](const auto& task) { return std::tuple(!task->name().empty(), task->serial()); });
}

void Agenda::gather(Node& node) {
  node.tick();
  for (const auto& action : node.actions_) tasks_.push_back(action);
  for (const auto& timer : node.timers_) tasks_.push_back(timer);
  for (const auto& child : node.children()) gather(*child);
}

void Agenda::run_next() {
  const std::shared_ptr<Task> task = std::move(tasks_[next_++]);
  if (!task->stopped() && task->step()) task->stop();
}

}  // namespace engine
