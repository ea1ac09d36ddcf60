/*
 * Runs the real engine without a window or sound, so that a test can step it by hand and read what
 * it traced. The fixture is itself the Application that the host calls back. A test may change
 * options_ or write files first, then calls launch, wait and traced in that order.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/trace.h"

// The engine with one empty scene in place of the game, and a folder of its own for assets and the store.
class BareGame : public testing::Test, private engine::Application {
 protected:
  BareGame() {
    engine::set_trace_listener([this](const engine::TraceEvent& event) { events_.push_back(event); });
  }
  ~BareGame() override {
    // The run ends while the listener and the folder still exist. The listener holds this fixture,
    // so it is taken away before the events are destroyed.
    engine::host::shut_down();
    engine::set_trace_listener({});
    std::filesystem::remove_all(folder_);
  }

  // Ends the run before, if there is one.
  void launch() {
    engine::host::shut_down();
    // Cleared after the shutdown, so events from the end of the old run are not counted.
    events_.clear();
    ASSERT_TRUE(engine::host::launch(options_));
  }

  // Time here is game time: the steps run one after another without sleeping.
  static void wait(engine::Seconds time) {
    for (auto steps = engine::to_ticks(time) / engine::kTicksPerStep; steps > 0; --steps) engine::director().step();
  }

  void write_file(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ + '/' + name, std::ios::binary) << bytes;
  }

  // One field of each traced event of this name.
  template <typename Value>
  std::vector<Value> traced(const std::string& name, const std::string& field) const {
    std::vector<Value> values;
    for (const engine::TraceEvent& event : events_) {
      for (const auto& [key, value] : event.fields) {
        // The field must hold exactly this type, since std::get throws on another.
        if (event.name == name && key == field) values.push_back(std::get<Value>(value));
      }
    }
    return values;
  }

  // Declared before options_, which copies the path; members are initialised in order of
  // declaration.
  const std::string folder_ = make_folder();
  engine::host::Options options_{.assets = folder_, .display = engine::host::Display::None, .sound = false};

 private:
  static std::string make_folder() {
    std::string pattern = testing::TempDir() + "pellowindra-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a buffer that it may change.
    return mkdtemp(pattern.data());
  }

  engine::GLContextAttributes gl_context_attributes() const override { return {}; }
  bool on_launch() override {
    engine::director().replace(std::make_unique<engine::Scene>());
    return engine::view::open("test");
  }
  void on_background() override { engine::director().stop_animation(); }
  void on_foreground() override { engine::director().start_animation(); }

  std::vector<engine::TraceEvent> events_;
};
