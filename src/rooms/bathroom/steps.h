// The numbers that chain the bathroom's repairs together. Each close-up counts its touches from 1.
#pragma once

namespace bathroom {

// The touch that a close-up awaits: its TouchStep. One more while the thing is held, and two more once it has hit.
enum class BasinStep {
  Rod = 1,
  Drain = 3,
  Waste = 4,
  Unscrew = 6,
  BoltOff = 8,
  LidOff = 9,
  DirtyTop = 10,
  NewTop = 12,
  LidOn = 14,
  BoltOn = 15,
  Tighten = 16,
  Done = 18,
};

enum class TubStep {
  Cement = 1,
  Plug = 3,
  Hose = 5,
  Full = 7,
};

enum class WardrobeStep {
  Shelves = 1,
  Toiletries = 3,
  Handle = 5,
  Screw = 6,
  Done = 8,
};

enum class TilesStep {
  Hammer = 1,
  Coats = 3,
  NewTiles = 5,
  Done = 7,
};

enum class MirrorStep {
  Shards = 1,
  Glass = 3,
  OldSides = 5,
  NewSides = 7,
  Done = 9,
};

// What ToolCome brings in, and ToolOut sends away: the tens are the object, the units its own count.
enum class Come {
  Rod = 11,
  Hook = 12,
  Wrench = 13,
  Top = 14,

  Trowel = 21,
  Plug = 22,
  Hose = 23,

  Screwdriver = 31,

  Hammer = 41,
  Bucket = 42,
  FirstPanel = 43,
  SecondPanel = 44,

  Bin = 51,
  Glass = 52,
  SecondBin = 53,
  NewSide = 54,
};

}  // namespace bathroom
