// The hanging water pot: pull the broken pot down, bin its scraps, untie the knotted rope, tie three new ropes to the
// bowl, hang it up again and fill it.
#pragma once

#include "rooms/terrace/area.h"

namespace terrace {

// The knotted rope, shown over the close-up. Each tap undoes a knot.
class KnotPopup : public SnappingCloseUp {
 public:
  explicit KnotPopup(RoomView& room);

  // `done` comes a second after the last knot.
  void untie(const Action& done);

 private:
  void await_knot(Step step, std::size_t knot);
  void undo(std::size_t knot);

  Sprite* KnotPicture;
  Action done_;
};

class WaterPot : public Area {
 public:
  // `pot` is the hanging pot in the room.
  WaterPot(RoomView& room, const Commons& commons, Sprite* pot, KnotPopup& knots);

  void enter();

 private:
  void pull_down(Tool& pot);
  void bin(Tool& piece);
  void open_knots();
  void bring_rope(Seconds delay);
  void tie(Tool& rope);
  void hang(Tool& pot);
  void fill(Tool& can);

  KnotPopup& knots_;
  Tool* hanging_pot_;
  Sprite* dustbin_;
  Sprites pieces_;
  Sprites rope_pieces_;
  Tool* rope_ball_;
  Tool* mended_pot_;
  Sprite* water_;
  Tool* can_;
  Sprite* dustbin_front_;
  Tools scraps_;
  Tools ropes_;
};

}  // namespace terrace
