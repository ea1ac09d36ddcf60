// What the bedroom's five repairs have in common: the flash in and out, the hints, and the way things land.
#pragma once

#include "rooms/bedroom/steps.h"
#include "rooms/kit/close_up.h"

namespace bedroom {

// Tools come in and go out this way, 1 s.
inline constexpr Vec2 kSlideIn{-1000, 0};
inline constexpr Seconds kSlideTime = 1;
// The hand shows this long after a step has begun, and after a tool has been let go.
inline constexpr Seconds kHintDelay = 1.1;
inline constexpr Seconds kRetryDelay = 0.4;
inline constexpr Seconds kTapHintDelay = 0.2;
// After a tool that slides in, the hand shows this long after it has landed.
inline constexpr Seconds kHintAfterSlide = kHintDelay - kSlideTime;
inline constexpr char kComeSound[] = "MacroTool_Come.mp3";

// The hand slides from one point to the other, or pulses over one, after a while.
std::function<void()> move_hint(RoomView& room, Vec2 from, Vec2 to, Seconds delay = kHintDelay);
std::function<void()> tap_hint(RoomView& room, Vec2 point, Seconds delay = kTapHintDelay);

// Snaps to the point and hops there once: 0.5 s.
Action land(Vec2 point, float height = 100);
// A 1 s slide by `distance`, with the come sound as it sets off.
Action slide_by(Vec2 distance);
// An unseen square to be hit, by its lower-left corner.
Sprite* add_square(RoomScene& room, Vec2 corner, float side);

class Repair : public CloseUp {
 protected:
  // `room_sprite` is the object as the room shows it, and looks `mended` once the close-up has closed.
  Repair(RoomView& room, std::string_view background, Sprite* room_sprite, std::string mended);

  // The flash, at whose full white the close-up opens with these parts shown; then `first` comes.
  void set_up(const Nodes& parts, Come first);
  // The flash back to the room, after `lead`. `then` runs once the white has gone.
  void finish(Seconds lead, const Action& then);

  // A tool that waits 1000 to the right of `at`.
  Tool* add_tool(const ToolOptions& options);

 private:
  Sprite* room_sprite_;
  std::string mended_;
};

}  // namespace bedroom
