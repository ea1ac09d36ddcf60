// The cracked wall: three dabs of cement with the trowel, paint rolled over the patch, a screw driven in with the
// hammer, and a board hung on it.
#pragma once

#include "rooms/garage/garage_process.h"
#include "rooms/kit/opacity_rub.h"

extern coin_panal* coin_GarageProcess1;

class GarageProcess_1 : public GarageProcess {
 public:
  GarageProcess_1();

 private:
  void bring_trowel();
  void spread_cement();
  void put_trowel_away();
  void bring_roller();
  void roll_paint();
  void bring_screw();
  void drive_screw();
  void bring_hammer();
  void hammer_screw();
  void bring_board();
  void hang_board();
  // Screw, hammer and board all aim at the hole.
  void aim_at_hole();

  // In drawing order.
  Sprite* damage_;
  Sprite* dab_;
  Sprite* cement_;
  Sprite* colour_;
  Tool* trowel_;
  Sprite* bowl_;
  Tool* roller_;
  Tool* screw_;
  Sprite* ring_;
  Sprite* screw_in_wall_;
  Sprite* hung_board_;
  Sprite* hammered_screw_;
  Tool* hammer_;
  Tool* board_;
  // Over the cemented patch, for the roller's head.
  Sprite* patch_;
  OpacityRub paint_;
};
