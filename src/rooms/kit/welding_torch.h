// The torch of the terrace and the play room. On its tray it is small; in the hand it has a long hose, sparks and hums.
//
//   offer_tool(Slot::Torch, rubbing(rub_over(proxy), torch_.welding({.step = Step::Weld, .tray = tray, .on_hit =
//   ...})));
#pragma once

#include "rooms/kit/step_scene.h"

class WeldingTorch {
 public:
  // The `look` is that of the waiting torch; the held one has its z. The sparks fly from `nozzle`, in the held torch's
  // picture.
  WeldingTorch(StepScene& room, Vec2 waits_at, const Look& look, Vec2 nozzle = {5.371867f, 582.657837f});

  // The drag with this as its tool, and with the TipMarker on the nozzle.
  Drag welding(Drag drag) const;
  // Until the next pick-up. Otherwise the sparks last until the torch is home.
  void put_out() const { sparks_->set_visible(false); }

 private:
  StepScene& room_;
  Tool* tool_;
  Node* sparks_;
};
