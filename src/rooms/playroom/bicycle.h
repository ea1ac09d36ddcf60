// The bicycle: four cracks in its frame, a broken lamp and a bell that no longer rings.
#pragma once

#include "rooms/playroom/repair.h"

namespace playroom {

class Bicycle : public Repair {
 public:
  Bicycle(RoomView& room, Sprite* room_bicycle, const Helpers& helpers);

  void start() override;

 private:
  void seal(Tool& tube, std::size_t crack);
  void open_lamp();
  void take_out(Tool& old_part, float scale, Slot slot, Slot next);
  void fit_lamp_part(Tool& part);
  void open_bell();
  void unscrew(Tool& screwdriver);
  void fit_bell_works(Tool& works);
  void screw_shut(Tool& screwdriver);

  Sprite* bell_;
  Sprite* lamp_;
  Sprites cracks_;
  Sprites patches_;
  SnappingCloseUp lamp_close_up_;
  SnappingCloseUp bell_close_up_;
  Tools old_parts_;
  Sprites bell_parts_;
  Tool* tube_;
  Tools new_parts_;
  Tool* screwdriver_;
  Tool* works_;
};

}  // namespace playroom
