#include "engine/task.h"

#include <utility>

#include "engine/director.h"

namespace engine {

void Task::start(std::shared_ptr<Task> task, std::vector<std::shared_ptr<Task>>& list) {
  static std::uint64_t last_serial = 0;
  task->serial_ = ++last_serial;
  task->started_in_ = director().steps();
  task->list_ = &list;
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

}  // namespace engine
