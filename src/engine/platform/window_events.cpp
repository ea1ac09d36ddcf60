/*
 * Takes events from SDL's queue and sorts them by type. Mouse and fingers both become touches in
 * design coordinates, told apart by a finger number. Minimising and restoring go to the host,
 * while a change of focus is just remembered, for on_key_up() to judge by. A key counts when it is
 * released.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/director.h"
#include "engine/host.h"

namespace engine {
namespace {

// Real fingers count from 1.
constexpr int kMouseFinger = 0;

// From shares of the window's width and height. A mouse can be dragged out of the window, but a finger stops at the
// edge.
Vec2 to_design(float across, float down) {
  // SDL measures down from the top and the design up from the bottom: 0.25 down becomes 0.75 of
  // the height.
  return {std::clamp(across, 0.0F, 1.0F) * kDesignSize.width, (1 - std::clamp(down, 0.0F, 1.0F)) * kDesignSize.height};
}

}  // namespace

void WindowEvents::poll() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void WindowEvents::wait() {
  // Handles one event, and leaves any others queued for poll().
  if (SDL_Event event; SDL_WaitEvent(&event) != 0) handle(event);
}

void WindowEvents::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: window_closed_ = true; break;
    case SDL_WINDOWEVENT: on_window(event); break;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also reports the first finger as a mouse.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      mouse_down_ = event.type == SDL_MOUSEBUTTONDOWN;
      on_mouse(mouse_down_ ? TouchPhase::Began : TouchPhase::Ended, event.button.windowID, event.button.x,
               event.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (!mouse_down_ || event.motion.which == SDL_TOUCH_MOUSEID) break;
      on_mouse(TouchPhase::Moved, event.motion.windowID, event.motion.x, event.motion.y);
      break;

    case SDL_FINGERDOWN: on_finger(TouchPhase::Began, event); break;
    case SDL_FINGERMOTION: on_finger(TouchPhase::Moved, event); break;
    case SDL_FINGERUP: on_finger(TouchPhase::Ended, event); break;

    case SDL_KEYDOWN:
      // A key held since before the window came up can arrive as a repeat. Taking that for a press
      // would make its release count.
      if (event.key.repeat == 0) keys_down_.insert(event.key.keysym.scancode);
      break;
    case SDL_KEYUP: on_key_up(event.key.keysym.scancode); break;
    default: break;
  }
}

void WindowEvents::on_window(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: host::enter_background(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: host::enter_foreground(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: had_focus_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: had_focus_ = false; break;
    default: break;
  }
}

void WindowEvents::on_mouse(TouchPhase phase, std::uint32_t window, int x, int y) {
  // These stay 1 if the window is gone, so that nothing is divided by zero.
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(SDL_GetWindowFromID(window), &width, &height);
  const Vec2 point =
      to_design(static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height));
  director().input().touch(phase, kMouseFinger, point);
}

void WindowEvents::on_finger(TouchPhase phase, const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // SDL made this touch out of the mouse, which on_mouse() already handles.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  const std::pair key{finger.touchId, finger.fingerId};
  // Counts up before use, so the first finger is 1 and none takes the mouse's 0.
  if (phase == TouchPhase::Began) fingers_.try_emplace(key, ++last_finger_);
  const auto found = fingers_.find(key);
  // A move or lift whose press was never seen is dropped.
  if (found == fingers_.end()) return;
  director().input().touch(phase, found->second, to_design(finger.x, finger.y));
  if (phase == TouchPhase::Ended) fingers_.erase(found);
}

// Neither the Enter that launched the game counts, nor the keys that SDL lets go of as another window comes forward.
void WindowEvents::on_key_up(int key) {
  // Erased whatever the focus, or a key let go by SDL would still seem to be down.
  const bool saw_press = keys_down_.erase(key) > 0;
  // SDL queues these releases ahead of the loss of focus, so had_focus_ is still true when SDL
  // itself already reports no focus.
  const bool losing_focus = had_focus_ && SDL_GetKeyboardFocus() == nullptr;
  if (saw_press && !losing_focus) director().input().key_released();
}

}  // namespace engine
