// The rack: two bolts out with the wrench, the bent top plank knocked away, a new plank, two new bolts tightened, the
// middle plank hammered straight, the dusty bottom plank sprayed, and five things put back on the shelves.
#pragma once

#include "rooms/garage/garage_process.h"
#include "rooms/kit/opacity_rub.h"

extern coin_panal* coin_GarageProcess_3;

class GarageProcess_3 : public GarageProcess {
 public:
  GarageProcess_3();

 private:
  // One round of the wrench over both bolts: out, or tight.
  struct WrenchRound;

  void await_wrench(const WrenchRound& round);
  void turn_bolt(const WrenchRound& round, std::size_t bolt);
  void offer_bent_plank();
  void bring_plank();
  void fit_plank();
  void bring_bolts();
  void put_in_bolt();
  void bring_hammer();
  void hammer_plank();
  void bring_spray();
  void spray_dust();
  void bring_item(bool with_hint);
  void shelve_item(Tool& item);

  // In drawing order.
  Sprites bent_planks_;
  Sprite* dust_;
  Sprite* new_plank_;
  Sprites holes_;
  Sprites bolts_;
  Tool* wrench_;
  Tool* plank_;
  Tool* bolt_;
  Tool* hammer_;
  Tool* spray_;
  ParticleSystem* mist_;
  Sprites shadows_;
  Sprites sets_;
  Tools items_;
  NodeList<HintRing> rings_;
  OpacityRub spraying_;
  // The item that comes next, counted from 1.
  int next_item_ = 1;
};
