#pragma once

#include <functional>

#include "engine/sprite.h"

namespace engine {

// A picture that takes the touches that begin on it: also at opacity 0, but not while hidden. It keeps a
// finger wherever either goes; one that lifts outside is reported as cancelled.
class Button : public Sprite {
 public:
  using Callback = std::function<void(Button&, TouchPhase)>;

  explicit Button(std::string_view image, Callback callback = {});

  // Whether a finger put down at this point of the screen would press it.
  bool takes(Vec2 screen) const;

 private:
  bool covers(Vec2 screen) const;
  void report(TouchPhase phase);

  Callback callback_;
};

}  // namespace engine
