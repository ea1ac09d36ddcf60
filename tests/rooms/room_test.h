// What a room's own tests start from: the game, with that room just opened.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "playthrough/player.h"

namespace playthrough {

// The slack in a time that several scripts add up to.
inline constexpr Seconds kFrames = 3 * kStepSeconds;
// Less than half a step: a time that must come out in the very step expected.
inline constexpr Seconds kToTheStep = 0.4 * kStepSeconds;

// A tap or a drag, the clips that it starts, and when each is heard, counted from the step of the touch.
template <typename Step>
struct Chain {
  Step step;
  std::function<void()> act;
  std::vector<std::string> clips;
  std::vector<Seconds> at;
};

class RoomTest : public testing::Test {
 protected:
  explicit RoomTest(int level) : level_(level) { driver_.open_level(level); }

  static bool holds(StepNumber step) { return holding(step).holds(); }
  static bool awaiting(StepNumber step) { return awaits(step).holds(); }
  // Shown or not.
  static const Sprite& sprite(std::string_view image) { return *find(image, {.unseen = true}); }

  // Plays the room on until it awaits the step.
  void play_to(StepNumber step) { ASSERT_EQ(play_until(driver_, level_, awaits(step)), std::nullopt); }

  Seconds time_until(StepNumber step) {
    const Seconds start = driver_.time();
    driver_.wait_until(awaits(step).holds);
    return driver_.time() - start;
  }

  // Picks something up, and takes it to a point in a single move.
  void carry(std::string_view image, Vec2 to) {
    driver_.down(find(image)->position());
    driver_.step();
    driver_.move(to);
    driver_.step();
  }

  // And waits for it to be home.
  void let_go() {
    driver_.up();
    driver_.wait(0.7);
  }

  // The finger goes down on `point`, in a step of its own. Gives the time of that step, from which what the touch
  // starts is timed.
  Seconds press(Vec2 point) {
    driver_.down(point);
    driver_.step();
    return driver_.time();
  }
  // How long after `start` the game reaches what is awaited.
  Seconds time_since(Seconds start, const When& reached) {
    driver_.wait_until(reached.holds);
    return driver_.time() - start;
  }

  // Takes the finger towards `to`, a few points a step, and stops in the step in which `hit` comes true.
  void carry_until(Vec2 to, const std::function<bool()>& hit) {
    while (!hit() && driver_.finger_at() != to) {
      driver_.move(next_point(to));
      driver_.step();
    }
    ASSERT_TRUE(hit());
  }

  // Does `act`, which ends in the step of a tap or a hit, and then says how long after that step each clip sounds, in
  // the order given; a clip named twice is heard twice.
  std::vector<Seconds> heard_after(const std::function<void()>& act, const std::vector<std::string>& clips) {
    std::map<std::string, int> counts;
    for (const std::string& clip : clips) counts.try_emplace(clip, driver_.times_played(clip));
    act();
    const Seconds start = driver_.time();
    std::vector<Seconds> times;
    for (const std::string& clip : clips) {
      const int times_before = counts[clip]++;
      driver_.wait_until([&] { return driver_.times_played(clip) > times_before; }, 10);
      times.push_back(driver_.time() - start);
    }
    return times;
  }

  // What a chain's touch is: a tap, or a drag from a tool that stops in the step in which it hits.
  std::function<void()> tapping(Vec2 point) {
    return [this, point] { press(point); };
  }
  std::function<void()> dragging(StepNumber step, Vec2 from, Vec2 to) {
    return [this, step, from, to] {
      press(from);
      carry_until(to, [step] { return !holds(step); });
    };
  }

  // Does `act`, and checks that each clip comes in the very step that its time gives, counted from the step of the
  // tap or the hit.
  void expect_heard_at(const std::function<void()>& act, const std::vector<std::string>& clips,
                       const std::vector<Seconds>& at) {
    const std::vector<Seconds> times = heard_after(act, clips);
    driver_.up();
    for (std::size_t k = 0; k < times.size(); ++k) EXPECT_NEAR(times[k], at[k], kToTheStep) << clips[k];
  }

  // Fails if the thing is not picked up, or hits on its first move.
  void grab_by_each_corner(std::string_view image, StepNumber step) {
    const Rect box = find(image)->screen_box();
    for (const float x : {box.x + 1, box.right() - 1}) {
      for (const float y : {box.y + 1, box.top() - 1}) {
        driver_.down({x, y});
        driver_.step();
        driver_.wiggle(1);
        ASSERT_TRUE(holds(step)) << image << " grabbed at " << x << ", " << y;
        let_go();
      }
    }
  }

  const int level_;
  Driver driver_;

 private:
  Vec2 next_point(Vec2 to) const {
    const Vec2 way = to - driver_.finger_at();
    return way.length() <= 8 ? to : driver_.finger_at() + way * (8 / way.length());
  }
};

// What the tests of a room with task scenes start from. Each test opens the room afresh as often as it likes.
class HubTest : public testing::Test {
 protected:
  static constexpr Which kReady{.tag = kPending, .still = true};

  explicit HubTest(int level) : level_(level) {}

  static const Sprite& sprite(std::string_view image) { return *find(image, {.unseen = true}); }
  static const RoomScene& task() { return *scene_as<RoomScene>(); }

  // Plays the room from its start, with object `first` (as `--order` counts) mended first, until `reached`.
  void play_to(int first, const When& reached) {
    PlayOptions options;
    std::swap(options.order[0], options.order[first - 1]);
    driver_.open_level(level_);
    ASSERT_EQ(play_until(driver_, level_, reached, options), std::nullopt);
    driver_.forget();
  }
  void play_to(int first, const std::string& tool) { play_to(first, showing(tool, kReady)); }

  // Touches something, and takes the finger to a point in a single move.
  void carry(Vec2 from, Vec2 to) {
    driver_.down(from);
    driver_.step();
    driver_.move(to);
    driver_.step();
  }
  void carry(std::string_view image, Vec2 to) { carry(find(image, kReady)->position(), to); }

  void let_go() {
    driver_.up();
    driver_.wait(0.4);
  }

  Seconds time_until(const When& reached) { return time_since(driver_.time(), reached); }
  // How long after `start` the game reaches what is awaited.
  Seconds time_since(Seconds start, const When& reached) {
    driver_.wait_until(reached.holds);
    return driver_.time() - start;
  }

  Driver driver_;

 private:
  int level_;
};

}  // namespace playthrough
