/*
 * The fixture shared by engine tests that need no window: it starts from a reset director with one
 * empty scene running, and offers helpers to step time, send touches and log callbacks.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

// An empty running scene, and a log for callbacks to write in.
class Stage : public testing::Test {
 protected:
  Stage() {
    director().reset();
    scene_ = push_scene();
    // A push is only a request; this makes the scene the running one before the test's first step.
    director().apply_changes();
  }
  ~Stage() override { director().reset(); }

  static Scene* push_scene() {
    auto scene = std::make_unique<Scene>();
    // Taken before the move, which leaves the unique_ptr empty. The director owns the scene, so
    // this pointer must not outlive it there.
    Scene* kept = scene.get();
    director().push(std::move(scene));
    return kept;
  }
  static void step(int steps = 1) {
    for (int i = 0; i < steps; ++i) director().step();
  }
  static void pass(Seconds time) { step(static_cast<int>(to_ticks(time) / kTicksPerStep)); }
  static void touch(TouchPhase phase, Vec2 point, int finger = 0) { director().input().touch(phase, finger, point); }

  std::function<void()> note(char mark) {
    return [this, mark] { log_ += mark; };
  }
  Node* add_box(Vec2 centre, Size size) {
    Node* node = scene_->add<Node>();
    node->set_size(size);
    node->set_anchor({0.5, 0.5});
    node->set_position(centre);
    return node;
  }

  Scene* scene_;
  std::string log_;
};
