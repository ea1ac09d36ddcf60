/*
 * Owns one run of the game, from launch to shutdown, and moves it on in whole steps with the
 * watchers called before and after each. Touches go to the director's input at once, while the
 * driver remembers where each finger is and builds gestures from moves and steps. What the game
 * traces comes back through one listener, which feeds both the queries and the watchers.
 */
#include "playthrough/driver.h"

#include "engine/application.h"
#include "shell/levels.h"

namespace playthrough {

Driver::Driver(const DriverOptions& options) : watchers_(options.watchers) {
  // Set before the game starts, so that the launch is recorded too. It holds this object, so the
  // destructor takes it off before shutting down.
  set_trace_listener([this](const TraceEvent& event) { record(event); });
  ads_.set_banner_height(options.banner);
  start_up();
  launched_ = host::launch({.assets = options.assets,
                            .store = options.store,
                            .display = options.draws ? host::Display::Offscreen : host::Display::None,
                            .window = options.window,
                            .sound = options.sound,
                            .seed = options.seed});
}

Driver::~Driver() {
  set_trace_listener({});
  host::shut_down();
}

void Driver::open_level(int level) {
  LEVEL_NO = level;
  open_room(level);
  director().apply_changes();
}

void Driver::step(int steps) {
  for (int i = 0; i < steps; ++i) {
    for (Watcher* watcher : watchers_) watcher->before_step();
    // Counted first, so that time() read within the step already includes it.
    ++steps_;
    director().step();
    for (Watcher* watcher : watchers_) watcher->after_step();
  }
}

// Rounds up to whole steps: one tick more than a step takes two.
void Driver::wait(Seconds time) { step(static_cast<int>((to_ticks(time) + kTicksPerStep - 1) / kTicksPerStep)); }

bool Driver::wait_until(const std::function<bool()>& done, Seconds limit) {
  // Asks before looking at the clock, so that a condition met in the last step still counts.
  for (const Seconds end = time() + limit; !done(); step()) {
    if (time() >= end) return false;
  }
  return true;
}

void Driver::down(Vec2 point, int finger) {
  fingers_[finger] = point;
  director().input().touch(TouchPhase::Began, finger, point);
}

void Driver::move(Vec2 point, int finger) {
  if (!is_down(finger)) return;
  fingers_[finger] = point;
  director().input().touch(TouchPhase::Moved, finger, point);
}

void Driver::up(int finger) {
  if (const auto lifted = fingers_.extract(finger))
    director().input().touch(TouchPhase::Ended, finger, lifted.mapped());
}

void Driver::cancel(int finger) {
  if (fingers_.erase(finger) > 0) director().input().touch(TouchPhase::Cancelled, finger, {});
}

Seconds Driver::tap(Vec2 point) {
  down(point);
  step();
  const Seconds touched = time();
  up();
  step();
  return touched;
}

void Driver::slide(Vec2 to, float points_a_step) {
  // The last move lands exactly on the target, which ends the loop: 50 points at 20 a step go 20,
  // 20, 10.
  while (is_down() && finger_at() != to) {
    const Vec2 way = to - finger_at();
    move(way.length() <= points_a_step ? to : finger_at() + way * (points_a_step / way.length()));
    step();
  }
}

void Driver::drag(Vec2 from, Vec2 to) {
  down(from);
  step();
  slide(to);
  up();
  step();
}

void Driver::wiggle(int moves) {
  // Throws if the finger is up. Three moves go right, left and right of this fixed point; whatever
  // the count, the last goes right.
  const Vec2 centre = finger_at();
  for (int left = moves; left > 0; --left) {
    move(centre + Vec2{left % 2 == 0 ? -1.F : 1.F, 0});
    step();
  }
}

void Driver::key() { director().input().key_released(); }

void Driver::background() { host::enter_background(); }

void Driver::foreground() { host::enter_foreground(); }

std::vector<std::string> Driver::traced(std::string_view event, std::string_view name) const {
  std::vector<std::string> values;
  for (const TraceEvent& entry : events_) {
    if (entry.name == event) values.push_back(field<std::string>(entry, name));
  }
  return values;
}

int Driver::times_played(std::string_view clip) const {
  return static_cast<int>(std::ranges::count(traced("sound", "name"), clip));
}

std::vector<std::string> Driver::looping_clips() const {
  std::vector<std::string> clips;
  for (const auto& [id, clip] : loops_) {
    // Ids stay in the map after a loop ends, so each is asked whether it still plays.
    if (audio::is_looping(id)) clips.push_back(clip);
  }
  return clips;
}

void Driver::record(const TraceEvent& event) {
  if (event.name != "touch") events_.push_back(event);
  if (event.name == "sound" && field<bool>(event, "loop")) {
    loops_[field<int>(event, "id")] = field<std::string>(event, "name");
  }
  for (Watcher* watcher : watchers_) watcher->on_event(event);
}

}  // namespace playthrough
