// The box: stood up, taped down its side, filled with the seven things that lie about, shut, and sealed with two
// strips of tape.
#pragma once

#include "rooms/garage/garage_process.h"

extern coin_panal* coin_GarageProcess_4;

class GarageProcess_4 : public GarageProcess {
 public:
  GarageProcess_4();

 private:
  struct Strip;

  void offer_box();
  void bring_tape();
  void tape_side();
  void await_items();
  void pack(Tool& item);
  void offer_lid();
  void await_strip(const Strip& strip);
  void lay_strip(const Strip& strip);

  // In drawing order.
  Sprite* back_;
  ProgressTimer* side_tape_;
  Sprite* front_;
  Tools items_;
  Tool* tape_;
  Sprite* closed_back_;
  Sprite* lid_;
  Sprites strips_;
  Tool* sealing_tape_;
};
