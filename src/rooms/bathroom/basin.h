// The wash basin: unblock the drain, clear the filter, and give the tap a new top.
#pragma once

#include "rooms/bathroom/repair.h"

namespace bathroom {

class Basin : public Repair {
 public:
  Basin(RoomView& room, Shared& shared, Overlay overlay);

  // Lumps hooked out of the filter.
  int WasteCount = 0;

 private:
  void begin() override;
  void await_rod();
  void clear_drain();
  void await_drain();
  void await_hook();
  void hook_out(Node& lump);
  void await_wrench(BasinStep step);
  void turn_bolt(bool loosen);
  void await_tap_on(BasinStep step, Sprite* part, Vec2 to, const Action& next);
  void swap_top();
  void await_dirty_top();
  void await_new_top();

  // Opened over the basin's own close-up, and closed again, in the middle of the repair.
  CloseUp filter_;
  Sprite* dirty_water_;
  Sprite* tap_;
  Sprite* tap_top_;
  Sprite* lid_;
  Sprite* bolt_;
  Sprite* DrainProxy;
  Sprite* ring_;
  Tool* rod_;
  Tool* wrench_;
  Tool* dirty_top_;
  Tool* new_top_;
  Sprites waste_;
  ToolTray* FilterTray;
  Tool* hook_;
  bool top_fitted_ = false;
};

}  // namespace bathroom
