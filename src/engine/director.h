// The stack of scenes, and the step that drives the top one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/input.h"
#include "engine/scene.h"

namespace engine {

class Director {
 public:
  // Changes take effect when the step ends. Until then, once the current event is done, the running scene gets no
  // touch, action or timer.

  // Drops every scene on the stack, and runs this one.
  void replace(std::unique_ptr<Scene> scene);
  // Covers the running scene, which stands still until it is uncovered.
  void push(std::unique_ptr<Scene> scene);
  // Drops this very scene, even if another has been pushed over it meanwhile.
  void pop(const Scene& scene);
  // Ends the game.
  void end();

  // While stopped, steps do nothing. Stopping cancels the fingers that are down.
  void stop_animation();
  void start_animation();
  bool animating() const { return animating_; }

  // Runs `work` on the engine's thread at the start of the next step. The only call that other threads may make.
  void post(std::function<void()> work);

  // For hosts.

  Input& input() { return input_; }
  // 1/60 s of the game: touches, actions, timers, scene changes.
  void step();
  // Carries out the changes asked for so far, as the end of a step does.
  void apply_changes();
  // Null before the first scene and after the end.
  Scene* running_scene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  std::size_t scene_count() const { return stack_.size(); }
  bool ended() const { return ended_; }
  // The time that the game has run.
  Seconds time() const { return static_cast<Seconds>(steps_) / kStepsPerSecond; }
  // The steps that it has run, this one included.
  std::int64_t steps() const { return steps_; }
  // Inside a step, where what is started has its first turn at once. What is started between steps counts from the end
  // of the last one.
  bool stepping() const { return stepping_; }
  // Back to how it was before the first scene.
  void reset();

 private:
  friend class Node;

  struct Change {
    enum Kind { Replace, Push, Pop, End } kind;
    std::unique_ptr<Scene> arriving;
    const Scene* leaving = nullptr;
  };

  void run_posted();
  void work_through(Scene& scene) const;
  void apply(Change change);

  std::vector<std::unique_ptr<Scene>> stack_;
  std::vector<Change> changes_;
  // Removed nodes, kept until the step ends because a callback of theirs may be running.
  std::vector<std::unique_ptr<Node>> removed_;
  Input input_;
  std::int64_t steps_ = 0;
  bool stepping_ = false;
  bool animating_ = true;
  bool ended_ = false;

  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
};

Director& director();

}  // namespace engine
