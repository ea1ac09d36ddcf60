// The tub: fill its cracks with cement, put the plug in, and fill it with the hose.
#pragma once

#include "rooms/bathroom/repair.h"

namespace bathroom {

class Tub : public Repair {
 public:
  Tub(RoomView& room, Shared& shared, Overlay overlay);

  // Cracks filled.
  int CrackCount = 0;

 private:
  void begin() override;
  void await_trowel();
  void fill_crack(Node& crack, std::size_t index);
  void await_plug();
  void await_hose();
  void pour();

  Sprites cracks_;
  Sprites patches_;
  Sprite* bucket_;
  Trowel trowel_;
  Tool* plug_;
  Sprite* PlugTarget;
  Sprite* water_;
  Sprite* WaterBox;
  Tool* hose_;
  Node* jet_;
};

}  // namespace bathroom
