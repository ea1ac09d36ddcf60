// The sofa: take the broken cushion off, weld its three springs in a pop-up, put the mended cushion back, sew two cuts,
// and dry the wet patch.
#pragma once

#include "rooms/livingroom/area.h"

namespace livingroom {

class Sofa : public Area {
 public:
  Sofa(RoomView& room, Props& props);

 private:
  void await_cushion(Seconds delay);
  void await_cushion_on_floor(Seconds delay);
  void await_new_cushion(Seconds delay);
  void bring_needle(Seconds delay);
  void sew(Tool& needle, std::size_t cut);
  // One stitch: the needle dips, and a moment later the cut shows one more stitch.
  Action StichSound(Sprite* cut);
  void StichTexture(Sprite* cut);
  void bring_dryer(Seconds delay);
  void dry(Tool& dryer);
  void tap_hint_at(const Sprite* sprite) const;

  Sprites cuts_;
  Sprite* cushion_;
  Sprite* cushion_on_floor_;
  Sprite* wet_patch_;
  Tool* needle_;
  Tool* dryer_;
  ParticleSystem* dryer_air_;
  PopUp springs_pop_up_;
  Sprites broken_springs_;
  Sprites welded_springs_;
  Welding welding_;
  int StitchCount = 0;
};

}  // namespace livingroom
