// A close-up of the terrace or the play room, in a room of `snapping_style`: it is simply there when the flash fades.
// Its waits run on the room's background, so no praise is heard during them.
#pragma once

#include "rooms/kit/close_up.h"
#include "rooms/kit/opacity_rub.h"

// How an object ends. Times count from the call.
struct SnapEnding {
  Seconds flash_at = 0;
  // Gives the room's own picture its repaired look, as the flash starts.
  Action mend;
  // When the close-up goes, if not as the flash turns white.
  std::optional<Seconds> gone_at;
  // If this is the last object.
  Seconds finale_at = 0;
};

class SnappingCloseUp : public CloseUp {
 public:
  using CloseUp::CloseUp;

  // At the tap on the indicator. `first_step` runs a second later.
  void enter(const Action& first_step);
  // For a pop-up over another close-up: the flash, and this is there under it.
  void flash_open();
  void leave(const SnapEnding& ending);

 protected:
  // A step takes a touch this long after its hint has started: its `unlock_delay`.
  static constexpr Seconds kUnlockDelay = 0.2;

  // Slides the nodes in, from the right unless told otherwise, and then awaits the drag.
  void bring(const Nodes& nodes, Drag drag, Vec2 travel = {-1000, 0});
  // The rub of 238 moves over one HitProxy. Add the pictures that change, and the sound.
  static OpacityRubOptions rub_over(Node* proxy);
};
