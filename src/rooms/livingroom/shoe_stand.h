// The shoe stand: brush two cobwebs off, knock the broken strip out, lay a new one and nail it at three spots, and put
// six shoes back on their shelves.
#pragma once

#include "rooms/livingroom/area.h"

namespace livingroom {

class ShoeStand : public Area {
 public:
  ShoeStand(RoomView& room, Props& props);

 private:
  void bring_net_cleaner(Seconds delay);
  void brush(Tool& cleaner);
  void await_broken_strip(Seconds delay);
  void bring_new_strip(Seconds delay);
  void lay_strip(Tool& strip);
  void bring_hammer(Seconds delay);
  void nail(Tool& hammer);
  void await_shoes(Seconds delay);
  void shelve(Tool& shoe, std::size_t shadow);
  void point_at_shoes();

  Sprite* broken_strip_;
  Sprite* strip_shadow_;
  Sprites band_strips_;
  Sprite* full_strip_;
  Sprites cobwebs_;
  Sprites shoe_shadows_;
  Tools shoes_;
  Tool* net_cleaner_;
  Tool* new_strip_;
  Tool* hammer_;
  ParticleSystem* hammer_sparks_;
};

}  // namespace livingroom
