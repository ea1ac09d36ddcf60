// What the kitchen's five repairs have in common: the way in and out, the hints, the tray, carrying and rubbing.
#pragma once

#include "rooms/kit/close_up.h"
#include "rooms/kitchen/furniture.h"
#include "rooms/kitchen/steps.h"

namespace kitchen {

// Most things are held this far above the finger, so that it does not hide them.
inline constexpr Vec2 kLift{0, 100};
// The TipMarker's scale in every step that does not set its own.
inline constexpr float kMarkerScale = 2;
// Where a tray comes back to when its tool has done its work.
inline constexpr Vec2 kTrayAfterWork{960, 115};

class Repair : public CloseUp {
 protected:
  Repair(RoomView& room, std::string_view background, Furniture furniture);

  void zoom_in(Seconds delay, const Action& then = {});
  // Flashes back to the room, and counts the object as mended.
  void zoom_out(Seconds delay);

 private:
  Furniture furniture_;
};

// A board that opens over a close-up, and dims it.
class PopUp {
 protected:
  PopUp(RoomView& room, std::string_view board, Vec2 board_at);

  void open(Seconds delay, const Action& then);
  void close(Seconds delay, const Action& then);

  RoomView& room_;
  Sprite* const shade_;
  CloseUp board_;
};

// The hand shows a drag. The points are those of its fingertip.
void HandMethod(RoomView& room, Vec2 from, Vec2 to);

// The usual tray slides in a little lower than it comes back.
ToolTray* add_tray(RoomView& room, Vec2 rests_at = {928, 115}, Vec2 waits_at = {1928, 93});
void bring_on_tray(RoomView& room, ToolTray* tray, const Tool* tool, Seconds delay, const Action& then);
Action tray_back(ToolTray* tray);
// An empty tray leaves without a sound.
void dismiss_tray(RoomView& room, ToolTray* tray, Seconds delay, const Action& then);

// Ends one item of a step that has several.
Action again_or_out(RoomView& room, bool items_left, Out out);

struct Rubbing {
  Step step;
  Tool* tool = nullptr;
  // From the finger to the TipMarker. If not given, the tool's own box rubs.
  std::optional<Vec2> tip;
  ToolTray* tray = nullptr;
  // From the waiting tool to where the hand starts.
  Vec2 grip;
  // Shows from the first contact until the tool is let go.
  Node* air = nullptr;
  Nodes spots;
  // Each builds up under the tool, and is whole at the end.
  Nodes left_behind;
  double gain = 0;
  std::optional<float> done_at;
  WorkClip clip;
  Out then;
};

// Awaits a tool that wears spots away, 240 moves each, while the progress bar fills.
void await_rubbing(RoomView& room, const Rubbing& rubbing);

}  // namespace kitchen
