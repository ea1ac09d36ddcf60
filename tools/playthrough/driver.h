// Runs the real game with no player: gives it touches, keys and time, and reads what it shows and does.
// `playthrough` and the tests both drive it through this. Only one may exist at a time.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/host.h"
#include "hosts/desktop/stand_in_ads.h"

namespace playthrough {

// Sees every step and every traced event of a run.
class Watcher {
 public:
  virtual ~Watcher() = default;
  virtual void before_step() {}
  virtual void after_step() {}
  virtual void on_event(const TraceEvent& /*event*/) {}
};

struct DriverOptions {
  // If empty, those that the build baked.
  std::string assets;
  // If empty, the store starts bare and is not saved.
  std::string store;
  bool draws = false;
  // Opens the sound device that SDL_AUDIODRIVER names, so that clips are decoded.
  bool sound = false;
  Size window = kDesignSize;
  int banner = 0;
  std::uint32_t seed = 1;
  // These see the launch too.
  std::vector<Watcher*> watchers;
};

class Driver {
 public:
  // Launches the game, up to its first screen.
  explicit Driver(const DriverOptions& options = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  bool launched() const { return launched_; }
  // Goes straight to the room of this level.
  void open_level(int level);
  void watch(Watcher& watcher) { watchers_.push_back(&watcher); }
  void unwatch(Watcher& watcher) { std::erase(watchers_, &watcher); }

  // Time. Nothing else makes it pass.

  void step(int steps = 1);
  void wait(Seconds time);
  // Returns whether `done` came true within `limit`.
  bool wait_until(const std::function<bool()>& done, Seconds limit = 60);
  // Also counts the time spent in the background.
  Seconds time() const { return static_cast<Seconds>(steps_) / kStepsPerSecond; }

  // Fingers, in points of the screen. The game hears of them in the next step.

  void down(Vec2 point, int finger = 0);
  void move(Vec2 point, int finger = 0);
  void up(int finger = 0);
  void cancel(int finger = 0);
  // Where a finger that is down is.
  Vec2 finger_at(int finger = 0) const { return fingers_.at(finger); }
  bool is_down(int finger = 0) const { return fingers_.contains(finger); }

  // Whole gestures of finger 0, with the steps that they take.

  // Down in one step and up in the next. Gives the time of the step that heard it come down, from which what the tap
  // starts is timed.
  Seconds tap(Vec2 point);
  // Moves in a straight line, one move a step.
  void slide(Vec2 to, float points_a_step = 20);
  void drag(Vec2 from, Vec2 to);
  // Makes exactly `moves` moves, to and fro about where the finger is.
  void wiggle(int moves);

  void key();
  void background();
  void foreground();
  StandInAds& ads() { return ads_; }

  // What has happened.

  // Everything traced since launch, or since forget(), but for touches.
  const std::vector<TraceEvent>& events() const { return events_; }
  // The values of one field of one kind of event, in order: ("sound", "name"), ("java", "method").
  std::vector<std::string> traced(std::string_view event, std::string_view field) const;
  int times_played(std::string_view clip) const;
  std::vector<std::string> looping_clips() const;
  void forget() { events_.clear(); }

 private:
  void record(const TraceEvent& event);

  StandInAds ads_;
  bool launched_ = false;
  std::int64_t steps_ = 0;
  std::map<int, Vec2> fingers_;
  std::vector<Watcher*> watchers_;
  std::vector<TraceEvent> events_;
  std::map<audio::SoundId, std::string> loops_;
};

// One field of a traced event, which must have it.
template <class Value>
const Value& field(const TraceEvent& event, std::string_view name) {
  return std::get<Value>(std::ranges::find(event.fields, name, [](const auto& entry) { return entry.first; })->second);
}

}  // namespace playthrough
