/*
 * Times the steps of a playthrough and prints one line of JSON for each room that reaches its end
 * mark. A step runs between before_step() and after_step(), which draws the frame and files the
 * times. Trace events steer this: "room" turns sampling on, and the "end" mark prints the line and
 * turns it off.
 */
#include "playthrough/bench.h"

#include <sys/resource.h>

#include <thread>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/renderer.h"

namespace playthrough {
namespace {

constexpr std::chrono::microseconds kScreenFrame{16'667};

double rounded(double ms) { return std::round(ms * 1000) / 1000; }

// Takes a copy, so sorting leaves the samples in order. It picks a real sample without
// interpolating: of 200 times, the 50th percentile is index 199 * 50 / 100 = 99.
double percentile(std::vector<double> times, std::size_t percent) {
  if (times.empty()) return 0;
  std::ranges::sort(times);
  return rounded(times[(times.size() - 1) * percent / 100]);
}

// Linux gives this in kilobytes. It is the peak of the whole process, so it also covers earlier
// rooms.
long peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

void Bench::time_opening(const std::function<void()>& choose) {
  before_step();
  choose();
  after_step();
}

void Bench::before_step() { started_ = Clock::now(); }

void Bench::after_step() {
  const double logic = elapsed_ms();
  host::draw();
  renderer::finish();
  const double frame = elapsed_ms();
  // A step in which the room is announced already counts as a sample; opening time is kept only
  // for scene changes outside a room.
  if (level_) {
    logic_ms_.push_back(logic);
    frame_ms_.push_back(frame);
    draw_calls_ = std::max(draw_calls_, renderer::draw_calls());
  } else if (scene_changed_) {
    open_ms_ = frame;
  }
  scene_changed_ = false;
  // Steps follow each other at once, except while pictures are decoding: then each takes the time that a screen gives
  // a frame, as the decoder has it in play.
  if (renderer::decoding()) std::this_thread::sleep_until(started_ + kScreenFrame);
}

void Bench::on_event(const TraceEvent& event) {
  if (event.name == "scene") scene_changed_ = true;
  if (event.name == "room") level_ = field<int>(event, "level");
  if (event.name == "mark" && field<std::string>(event, "what") == "end") report();
}

double Bench::elapsed_ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - started_).count(); }

// Restarts the clock that the steps use, so it must not run between a step's start and a time
// still wanted from it.
double Bench::floor_ms() {
  std::vector<double> times(200);
  for (double& time : times) {
    started_ = Clock::now();
    renderer::draw_floor(view::frame_size());
    renderer::finish();
    time = elapsed_ms();
  }
  return percentile(times, 50);
}

void Bench::report() {
  const nlohmann::ordered_json line = {{"level", level_.value_or(0)},
                                       {"open_ms", rounded(open_ms_)},
                                       {"frame_ms_p50", percentile(frame_ms_, 50)},
                                       {"frame_ms_p99", percentile(frame_ms_, 99)},
                                       {"frame_ms_max", percentile(frame_ms_, 100)},
                                       {"logic_ms_p99", percentile(logic_ms_, 99)},
                                       {"draw_calls_max", draw_calls_},
                                       {"peak_rss_mb", peak_rss_mb()},
                                       {"floor_ms", floor_ms()}};
  out_ << line << std::endl;
  level_.reset();
  frame_ms_.clear();
  logic_ms_.clear();
  draw_calls_ = 0;
}

}  // namespace playthrough
