// The helping hand at the edge of the screen on which a tool waits. It ducks out of the way while the tool is held.
//
//   ToolTray* tray = room.add<ToolTray>(ToolTrayOptions{.image = "hand.png", .rests_at = {960, 115}});
//   room.bring_in({tray, hammer->thumb}, ...);
//   room.await_drag({..., .tray = tray});
#pragma once

#include "rooms/kit/moves.h"

struct ToolTrayOptions {
  std::string image;
  Vec2 rests_at;
  // From its resting place to out of sight.
  Vec2 away{1000, 0};
  // Where it is built, and where it slides in from; `rests_at` + `away` if not given.
  std::optional<Vec2> waits_at;
  Glide aside{0.3};
  Glide back{0.3};
};

// Each move drops whatever the tray was doing, so do not hang the next step on it while a tool can be picked up.
class ToolTray : public Sprite {
 public:
  explicit ToolTray(ToolTrayOptions options);

  void step_aside();
  void come_back() { come_back_to(options_.rests_at); }
  void come_back_to(Vec2 point);
  // Puts it where it waits, at once, ready to slide in.
  void reset();
  void set_rest(Vec2 point) { options_.rests_at = point; }

 private:
  ToolTrayOptions options_;
};
