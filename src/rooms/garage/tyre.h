// The tyre: three oil spots mopped up, the screw in the tyre turned, and the tyre pumped up.
#pragma once

#include "rooms/garage/garage_process.h"

extern coin_panal* coin_GarageProcess_5;

class GarageProcess_5 : public GarageProcess {
 public:
  GarageProcess_5();

 private:
  void bring_mop();
  void mop();
  void spot_cleared(Sprite& spot);
  void bring_screwdriver();
  void turn_screw();
  void bring_pump();
  void pump_up();

  // In drawing order.
  Sprite* puncture_;
  Sprites spots_;
  Sprite* screw_;
  Tool* mop_;
  Tool* screwdriver_;
  Tool* pump_;
  Sprite* pumping_;
  HintRing* ring_;
  // Over the screw, and then over the valve.
  Sprite* target_;
};
