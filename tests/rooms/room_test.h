// What a room's own tests start from: the game, with that room just opened.
#pragma once

#include <gtest/gtest.h>

#include "playthrough/player.h"

namespace playthrough {

// The slack in a time that several scripts add up to.
inline constexpr Seconds kFrames = 3 * kStepSeconds;
// Less than half a step: a time that must come out in the very step expected.
inline constexpr Seconds kToTheStep = 0.4 * kStepSeconds;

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

  Seconds time_until(const When& reached) {
    const Seconds start = driver_.time();
    driver_.wait_until(reached.holds);
    return driver_.time() - start;
  }

  Driver driver_;

 private:
  int level_;
};

}  // namespace playthrough
