/*
 * Claims a finger only where takes() accepts the point it lands on, then passes each phase of it
 * to the callback, with covers() deciding when it lifts whether the press counts.
 */
#include "engine/button.h"

namespace engine {

Button::Button(std::string_view image, Callback callback) : Sprite(image), callback_(std::move(callback)) {
  listen({
      .began =
          [this](const Touch& touch) {
            if (!takes(touch.location)) return false;
            report(TouchPhase::Began);
            return true;
          },
      .moved = [this](const Touch&) { report(TouchPhase::Moved); },
      .ended =
          [this](const Touch& touch) { report(covers(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled); },
      .cancelled = [this](const Touch&) { report(TouchPhase::Cancelled); },
      .swallows = true,
  });
}

bool Button::takes(Vec2 screen) const {
  // Each ancestor may refuse the point, so a button can be out of reach even where its own box
  // covers it.
  for (const Node* node = parent(); node != nullptr; node = node->parent()) {
    if (!node->admits_touch(screen)) return false;
  }
  return shown() && covers(screen);
}

// The test is made in the button's own space, and the edges count.
bool Button::covers(Vec2 screen) const { return Rect{0, 0, size().width, size().height}.contains(to_local(screen)); }

void Button::report(TouchPhase phase) {
  if (callback_) callback_(*this, phase);
}

}  // namespace engine
