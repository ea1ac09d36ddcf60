#include "engine/agenda.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/log.h"
#include "engine/task.h"

namespace engine {
namespace {

// Far deeper than any script goes: past this, a call that keeps starting itself waits for the next step.
constexpr int kDeepest = 64;

auto turn_order(const std::shared_ptr<Task>& task) { return std::tuple(task->is_timer(), task->serial()); }

bool is_under(const Node& node, const Node& root) {
  const Node* above = &node;
  while (above->parent() != nullptr) above = above->parent();
  return above == &root;
}

}  // namespace

void Agenda::plan(Node& root) {
  tasks_.clear();
  next_ = 0;
  // The tree holds them all now.
  Task::take_started();
  gather(root, true);
  std::ranges::sort(tasks_, {}, turn_order);
}

void Agenda::plan_arrival(Node& root) {
  tasks_.clear();
  next_ = 0;
  Task::take_started();
  gather(root, false);
  std::erase_if(tasks_, [](const auto& task) { return !task->fresh(); });
  for (const auto& task : tasks_) task->count_from_now();
  std::ranges::sort(tasks_, {}, turn_order);
}

void Agenda::gather(Node& node, bool tick) {
  if (tick) node.tick();
  for (const auto& action : node.actions_) tasks_.push_back(action);
  for (const auto& timer : node.timers_) tasks_.push_back(timer);
  for (const auto& child : node.children()) gather(*child, tick);
}

void Agenda::run_next(const Node& root) {
  const std::shared_ptr<Task> task = std::move(tasks_[next_++]);
  if (!task->stopped()) task->take_turn();
  take_in_started(root);
}

void Agenda::take_in_started(const Node& root) {
  for (auto& task : Task::take_started()) {
    // Elsewhere it waits for its own scene, or for its node to join one.
    if (task->stopped() || !task->fresh() || !is_under(task->node(), root)) continue;
    if (task->depth() > kDeepest) {
      static bool told = false;
      if (!std::exchange(told, true)) log::warning("a call keeps starting itself: each time now waits for a step");
      continue;
    }
    const auto to_come = tasks_.begin() + static_cast<std::ptrdiff_t>(next_);
    const auto place = std::upper_bound(to_come, tasks_.end(), task, [](const auto& one, const auto& other) {
      return turn_order(one) < turn_order(other);
    });
    tasks_.insert(place, std::move(task));
  }
}

}  // namespace engine
