#pragma once

#include <functional>

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger. Its points are on the screen: Node::to_local brings them into a node.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previous_location;
};

// Hears fingers one by one. Any member may be left empty.
struct TouchListener {
  // Returns whether to claim the finger; only a claimed finger is heard of again. Empty claims them all.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  // If empty, `ended` hears of a cancelled finger.
  std::function<void(const Touch&)> cancelled;
  // A finger claimed here does not reach the nodes behind.
  bool swallows = false;
};

}  // namespace engine
