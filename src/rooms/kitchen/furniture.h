// The five broken things as the whole room shows them.
#pragma once

#include "rooms/kit/moves.h"

namespace kitchen {

struct Furniture {
  // What the player taps, and where the last burst of its repair goes.
  Sprite* sprite = nullptr;
  // Makes it look mended. It runs as soon as the close-up hides the room.
  Action mend;
};

struct Furnishings {
  Furniture stove;
  Furniture fridge;
  Furniture chimney;
  Furniture spoon_stand;
  Furniture toaster;
};

Furnishings furnish(Node& room);

}  // namespace kitchen
