// The flower pot: spray its six germs, trim the overgrown bush with the scissors, and water it until it flowers.
#pragma once

#include "rooms/terrace/area.h"

namespace terrace {

class FlowerPot : public Area {
 public:
  // `pot` is the flower pot in the room.
  FlowerPot(RoomView& room, const Commons& commons, Sprite* pot);

  void enter();

 private:
  ProgressTimer* add_bush();
  void spray(Tool& spray);
  void sprayed(Tool& spray);
  void trim(Tool& scissors);
  void watered(Tool& can);
  void stop_spraying() const;

  Sprites plants_;
  ProgressTimer* bush_;
  Sprites germs_;
  Sprites flowers_;
  Tool* spray_;
  ParticleSystem* mist_;
  Tool* scissors_;
  ParticleSystem* clippings_;
  Tool* can_;
  audio::SoundId GermsSoundId = 0;
};

}  // namespace terrace
