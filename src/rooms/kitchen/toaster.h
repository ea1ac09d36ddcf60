// The toaster: put its fire out, bin the burnt bread, and give it a new knob.
#pragma once

#include "rooms/kitchen/repair.h"

namespace kitchen {

class Toaster : public Repair {
 public:
  Toaster(RoomView& room, Furniture furniture);

 private:
  void bring_extinguisher(Seconds delay);
  void spray();
  void bring_dustbin(Seconds delay);
  void drop_bread();
  void DustBinEffect();
  void bring_hammer(Seconds delay);
  void knock_knob_off();
  void bring_new_knob(Seconds delay);
  void fit_knob();
  void turn_knob(Step step, float shift, const Action& then);

  Sprite* knob_;
  Node* fire_;
  audio::SoundId crackle_ = 0;
  Tool* extinguisher_;
  Node* foam_;
  Sprite* bin_back_;
  Sprite* bin_front_;
  Tool* bread_;
  Node* chips_;
  ToolTray* tray_;
  Tool* hammer_;
  Tool* new_knob_;
  Sprite* turn_ring_;
};

}  // namespace kitchen
