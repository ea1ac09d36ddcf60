#include "engine/task.h"

#include <utility>

#include "engine/director.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<Task>> started;

// The depth of the turn going on: what it starts is one deeper. Outside any turn, what is started is at depth 0.
int turn_depth = -1;

}  // namespace

void Task::start(std::shared_ptr<Task> task, Node& node, std::vector<std::shared_ptr<Task>>& list) {
  static std::uint64_t last_serial = 0;
  task->serial_ = ++last_serial;
  task->node_ = &node;
  task->list_ = &list;
  task->head_start_ = director().stepping() ? 0 : kTicksPerStep;
  task->depth_ = turn_depth + 1;
  started.push_back(task);
  list.push_back(std::move(task));
}

void Task::stop() {
  if (auto* list = std::exchange(list_, nullptr)) {
    std::erase_if(*list, [this](const auto& task) { return task.get() == this; });
  }
}

void Task::stop_all(std::vector<std::shared_ptr<Task>>& list) {
  for (const auto& task : list) task->list_ = nullptr;
  list.clear();
}

void Task::take_turn() {
  const bool first = std::exchange(fresh_, false);
  // What this starts follows on from it in this step only if this turn is the first of its own.
  const int outer_depth = std::exchange(turn_depth, first ? depth_ : 0);
  if (step(first ? head_start_ : kTicksPerStep)) stop();
  turn_depth = outer_depth;
}

std::vector<std::shared_ptr<Task>> Task::take_started() { return std::exchange(started, {}); }

}  // namespace engine
