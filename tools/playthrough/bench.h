#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <vector>

#include "playthrough/driver.h"

namespace playthrough {

// Draws every step, and prints one JSON line of timings for each room that is played.
class Bench : public Watcher {
 public:
  explicit Bench(std::ostream& out) : out_(out) {}

  // Times a room's opening: `choose` and the first frame after it. One that a step opens is timed by itself.
  void time_opening(const std::function<void()>& choose);

  void before_step() override;
  void after_step() override;
  void on_event(const TraceEvent& event) override;

 private:
  using Clock = std::chrono::steady_clock;

  double elapsed_ms() const;
  double floor_ms();
  void report();

  std::ostream& out_;
  Clock::time_point started_;
  bool scene_changed_ = false;
  double open_ms_ = 0;
  std::optional<int> level_;
  std::vector<double> frame_ms_;
  std::vector<double> logic_ms_;
  int draw_calls_ = 0;
};

}  // namespace playthrough
