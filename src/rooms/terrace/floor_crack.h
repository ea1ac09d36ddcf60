// The floor crack: cut off its two ragged edges, drop a patch on it, weld the patch's two seams and drive three nails.
#pragma once

#include "rooms/kit/welding_torch.h"
#include "rooms/terrace/area.h"

namespace terrace {

class FloorCrack : public Area {
 public:
  // `crack` is the crack in the room's floor.
  FloorCrack(RoomView& room, const Commons& commons, Sprite* crack);

  void enter();

 private:
  void cut(Tool& cutter, std::size_t mark);
  void lay_patch(Tool& patch);
  void welded(Tool& torch);
  void drive(Tool& hammer, std::size_t nail);

  Sprites nails_;
  Sprites marks_;
  Tool* cutter_;
  Tool* patch_;
  Sprites seams_;
  WeldingTorch torch_;
  Tool* hammer_;
};

}  // namespace terrace
