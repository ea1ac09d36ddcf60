// The colour board: dusty, with a torn page. It gets a new page, pinned, and the player paints the picture on it.
#pragma once

#include "rooms/kit/paint_reveal.h"
#include "rooms/playroom/repair.h"

namespace playroom {

class ColourBoard : public Repair {
 public:
  ColourBoard(RoomView& room, Sprite* room_board, const Helpers& helpers);

  void start() override;

 private:
  void dust_off(Tool& sponge);
  void bin_page(Tool& page);
  void lay_page(Tool& page);
  void pin(Tool& pin);
  void paint(Tool& brush);
  void painted(Tool& brush);

  Sprites pages_;
  PaintReveal paint_;
  Sprite* torn_page_;
  Sprite* dust_;
  Tool* sponge_;
  Sprite* dustbin_;
  Tool* page_;
  Tools pins_;
  Sprite* paints_;
  Tool* brush_;
  SensorDots dots_;
};

}  // namespace playroom
