// The marker that pulses and rocks on a broken object. It is hidden until the intro ends.
#pragma once

#include "rooms/kit/moves.h"

class FixIndicator : public Sprite {
 public:
  FixIndicator(std::string_view image, Vec2 position);
};
