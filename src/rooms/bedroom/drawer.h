// The drawer: spray the termites, fill the holes, and paint it like new.
#pragma once

#include "rooms/bedroom/repair.h"
#include "rooms/kit/paint_reveal.h"

namespace bedroom {

class Drawer : public Repair {
 public:
  Drawer(RoomView& room, Sprite* room_drawer);

  // The close-up opens behind a white flash, and its first step begins.
  void DreawerSetUp();

 private:
  void bring(Tool* tool, const Drag& drag);
  void spray(Tool& can, std::size_t termite);
  void fill(Tool& filler, std::size_t hole);
  void paint(Tool& brush);
  void finish_painting(Tool& brush);

  Sprite* front_;
  Sprite* holes_;
  Sprites termites_;
  Tool* spray_;
  Node* mist_;
  Tool* filler_;
  Sprites patches_;
  PaintReveal paint_;
  Sprite* finished_;
  Tool* brush_;
  SensorDots sensors_;
};

}  // namespace bedroom
