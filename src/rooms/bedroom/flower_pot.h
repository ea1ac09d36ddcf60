// The flower pot: four pieces back on their outlines, and a glue tube that runs along the cracks by itself.
#pragma once

#include "rooms/bedroom/repair.h"

namespace bedroom {

class FlowerPot : public Repair {
 public:
  FlowerPot(RoomView& room, Sprite* room_pot);

  // The close-up opens behind a white flash, and its first step begins.
  void PotSetUp();

 private:
  void await_pieces(const std::function<void()>& hint);
  void try_piece(Tool& piece);
  void set_piece(Tool& piece);
  void bring_glue();
  void glue_cracks(Tool& tube);

  Sprite* room_pot_;
  Sprite* piece_tray_;
  Sprite* base_;
  Sprites outlines_;
  Tools pieces_;
  Sprites glue_lines_;
  Tool* glue_;
};

}  // namespace bedroom
