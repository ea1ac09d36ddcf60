// The kit is tested on small made-up rooms, played by touches.
#pragma once

#include <gmock/gmock.h>

#include "playthrough/driver.h"
#include "playthrough/sight.h"

// Any picture would do for a tool or a target: this one is 80 points square.
inline constexpr const char* kThing = "Tool_1_round.png";
inline constexpr Vec2 kSkipButton{965, 260};

class KitTest : public testing::Test {
 protected:
  template <class Room, class... Arguments>
  Room& open(Arguments&&... arguments) {
    auto scene = std::make_unique<Room>(std::forward<Arguments>(arguments)...);
    Room& room = *scene;
    director().replace(std::move(scene));
    director().apply_changes();
    game.forget();
    return room;
  }

  // Puts a finger down, and lets the game hear of it.
  void press(Vec2 point, int finger = 0) {
    game.down(point, finger);
    game.step();
  }

  void lift(int finger = 0) {
    game.up(finger);
    game.step();
  }

  // How long it takes for something to come true.
  Seconds time_until(const std::function<bool()>& done) {
    const Seconds start = game.time();
    EXPECT_TRUE(game.wait_until(done));
    return game.time() - start;
  }

  bool looping(const std::string& clip) const { return std::ranges::count(game.looping_clips(), clip) > 0; }

  // A touch is heard in the step after it is made, and a wait may end in the middle of a step.
  static constexpr Seconds kSlack = 0.06;

  playthrough::Driver game;
};
