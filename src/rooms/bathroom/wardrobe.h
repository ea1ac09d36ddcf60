// The wardrobe: put its shelves and its things back in their outlines, and screw the crooked handle straight.
#pragma once

#include "rooms/bathroom/repair.h"

namespace bathroom {

class Wardrobe : public Repair {
 public:
  Wardrobe(RoomView& room, Shared& shared, Overlay overlay);

  // Shelves and things put back.
  int StripCount = 0;
  int ObjectCount = 0;

 private:
  void begin() override;
  // Pieces are taken from the top of the pile down.
  void await_pieces(WardrobeStep step, const Tools& pieces, const Nodes& outlines, const std::function<void()>& hint,
                    const std::function<void(Tool&, Node&)>& on_hit);
  void shelve(Tool& strip, Node& outline);
  void place(Tool& thing, Node& outline);
  void await_handle();
  void await_screwdriver();
  void drive_screw();

  Sprite* handle_;
  Sprite* dot_;
  Sprite* screw_;
  Sprites strip_outlines_;
  Tools strips_;
  Sprites object_outlines_;
  Tools objects_;
  Tool* screwdriver_;
};

}  // namespace bathroom
