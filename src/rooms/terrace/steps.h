// The numbers that chain the terrace's repairs together.
#pragma once

#include <array>

namespace terrace {

// The TouchStep while an area is to be chosen.
inline constexpr int kChoosing = 0;

// The touch that the room awaits. One more while the thing is held, and two more once it has hit.
enum class Step {
  Vacuum = 1,
  Brush = 3,
  Towel = 5,

  Cutter = 8,
  Patch = 11,
  Welder = 13,
  Hammer = 15,

  Spray = 19,
  Scissors = 21,
  FlowerCan = 23,

  HangingPot = 26,
  PotPiece = 28,
  RopeBall = 31,
  FirstKnot = 32,
  SecondKnot = 33,
  LastKnot = 34,
  Rope = 35,
  MendedPot = 38,
  PotCan = 40,
};

// What TouchStep holds while the knot pop-up opens, and while each knot comes undone.
inline constexpr int kOpeningKnots = 3200;
inline constexpr std::array<int, 3> kUndoingKnot{3300, 3400, 3500};

// What ToolCome brings and ToolOut sends away.
enum class Slot {
  Vacuum = 1,
  Brush,
  Towel,
  Cutter,
  Patch,
  Welder,
  Hammer,
  Spray,
  Scissors,
  FlowerCan,

  Dustbin = 12,
  RopeBall,
  Rope1,
  Rope2,
  Rope3,

  PotCan = 18,
};

}  // namespace terrace
