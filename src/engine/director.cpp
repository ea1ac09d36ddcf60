/*
 * Keeps a stack of scenes and queues the changes to it, which are carried out when a step ends or
 * the host asks, so that a scene is not destroyed under its own running code. A step runs posted
 * work, finishes what the scene's agenda still holds, delivers touches, plans the agenda anew,
 * works through it and then applies the changes. The touch and agenda loops stop as soon as a
 * change is queued.
 */
#include "engine/director.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/texture.h"
#include "engine/trace.h"

namespace engine {

void Director::replace(std::unique_ptr<Scene> scene) { changes_.push_back({Change::Replace, std::move(scene)}); }

void Director::push(std::unique_ptr<Scene> scene) { changes_.push_back({Change::Push, std::move(scene)}); }

void Director::pop(const Scene& scene) { changes_.push_back({Change::Pop, nullptr, &scene}); }

void Director::end() { changes_.push_back({Change::End}); }

void Director::stop_animation() {
  animating_ = false;
  input_.cancel_all();
}

void Director::start_animation() {
  // Only a real restart cancels fingers; a call while already animating leaves them alone.
  if (!std::exchange(animating_, true)) input_.cancel_all();
}

void Director::post(std::function<void()> work) {
  const std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(work));
}

void Director::run_posted() {
  // Swapped out under the lock but run without it, so that work may itself call post() without
  // deadlock; what it posts waits for the next step.
  std::vector<std::function<void()>> posted;
  {
    const std::lock_guard lock(posted_mutex_);
    posted.swap(posted_);
  }
  for (const auto& work : posted) work();
}

void Director::step() {
  if (!animating_) return;
  ++steps_;
  const bool outer = std::exchange(stepping_, true);
  run_posted();
  if (Scene* scene = running_scene()) {
    // First what is left of the step in which this scene was covered.
    work_through(*scene);
    while (changes_.empty() && input_.has_event()) input_.deliver_next(*scene);
    if (changes_.empty()) scene->agenda_.plan(*scene);
    work_through(*scene);
  }
  apply_changes();
  stepping_ = outer;
}

void Director::work_through(Scene& scene) const {
  while (changes_.empty() && !scene.agenda_.empty()) scene.agenda_.run_next(scene);
}

void Director::apply_changes() {
  if (!changes_.empty()) {
    input_.cancel_all();
    // The queue is emptied first, so a change asked for while these are applied goes into a fresh
    // list and waits for the next call.
    for (Change& change : std::exchange(changes_, {})) apply(std::move(change));
    ended_ = stack_.empty();
    if (!ended_) trace({"scene", {{"name", running_scene()->name()}}});
    // A scene counts from when it arrives: what its set-up started has its turn of no time now, in this step.
    if (Scene* scene = running_scene(); scene != nullptr && !std::exchange(scene->arrived_, true)) {
      // The host may call this between steps, so the flag is raised here too, and then put back as
      // it was.
      const bool outer = std::exchange(stepping_, true);
      scene->agenda_.plan_arrival(*scene);
      work_through(*scene);
      stepping_ = outer;
    }
  }
  // Done even when no scene changed, since nodes can be removed in any step.
  removed_.clear();
}

void Director::apply(Change change) {
  if (change.kind == Change::Replace || change.kind == Change::End) {
    while (!stack_.empty()) stack_.pop_back();
    textures::retire_old();
  }
  // Matches nothing for a push, whose `leaving` is null, or for a scene that has already gone.
  std::erase_if(stack_, [&](const auto& scene) { return scene.get() == change.leaving; });
  if (change.arriving) {
    change.arriving->hurry_pictures();
    stack_.push_back(std::move(change.arriving));
  }
}

void Director::reset() {
  input_ = {};
  changes_.clear();
  apply({Change::End});
  removed_.clear();
  steps_ = 0;
  animating_ = true;
  ended_ = false;
  const std::lock_guard lock(posted_mutex_);
  posted_.clear();
}

Director& director() {
  static Director instance;
  return instance;
}

}  // namespace engine
