#include "engine/agenda.h"

#include <algorithm>
#include <tuple>

#include "engine/task.h"

namespace engine {

void Agenda::plan(Node& root, std::int64_t step) {
  tasks_.clear();
  next_ = 0;
  step_ = step;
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
  // What a touch or a key started in this very step has a turn that takes no time: what leads it happens at once, and
  // its clock starts with the next step, as it does for what an action or a timer starts.
  const Ticks time = task->started_in() == step_ ? 0 : kTicksPerStep;
  if (!task->stopped() && task->step(time)) task->stop();
}

}  // namespace engine
