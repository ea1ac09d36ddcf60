#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "engine/touch.h"

union SDL_Event;

namespace engine {

// Turns what happens to the window into the game's touches, keys, background and foreground.
class WindowEvents {
 public:
  // Handles all that has happened.
  void poll();
  // Sleeps until something happens, and handles it.
  void wait();
  bool window_closed() const { return window_closed_; }

 private:
  void handle(const SDL_Event& event);
  void on_window(const SDL_Event& event);
  void on_mouse(TouchPhase phase, std::uint32_t window, int x, int y);
  void on_finger(TouchPhase phase, const SDL_Event& event);
  void on_key_up(int key);

  bool window_closed_ = false;
  bool had_focus_ = false;
  bool mouse_down_ = false;
  std::set<int> keys_down_;
  // The game's id for each finger that is down, by its screen and its id there.
  std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
  int last_finger_ = 0;
};

}  // namespace engine
