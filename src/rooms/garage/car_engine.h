// The car engine: water until the smoke stops, two cracks welded, the oil cap off, oil poured in, and the cap back on.
#pragma once

#include "rooms/garage/garage_process.h"
#include "rooms/kit/opacity_rub.h"

extern coin_panal* coin_GarageProcess_2;

class GarageProcess_2 : public GarageProcess {
 public:
  GarageProcess_2();

 private:
  void bring_water();
  void pour_water();
  void bring_welder();
  void weld();
  void first_crack_welded();
  void cracks_welded();
  void offer_cap();
  void bring_oil_can();
  void pour_oil();
  void bring_cap();
  void close_filler();

  // In drawing order.
  ParticleSystem* smoke_;
  Sprite* cap_;
  Sprites cracks_;
  Tool* water_can_;
  ParticleSystem* shower_;
  Tool* welder_;
  ParticleSystem* sparks_;
  Tool* oil_can_;
  Sprite* pouring_can_;
  ParticleSystem* oil_;
  Tool* cap_tool_;
  Sprite* inlet_;
  OpacityRub water_;
  OpacityRub welding_;
  // Cracks finished by the latest move of the welder.
  int welded_now_ = 0;
};
