// The numbers that chain the bedroom's repairs together.
#pragma once

namespace bedroom {

// The touch that the room awaits: its TouchStep. One more while the thing is held.
enum class Step {
  Choose = 0,

  OldNail = 2,
  BrokenStrip = 4,
  NewStrip = 6,
  Nails = 8,
  Hammer = 10,
  Towel = 12,

  PotPieces = 15,
  Glue = 17,
  PotDesign = 19,

  GlassOff = 22,
  Screwdriver = 23,
  BrokenHand = 25,
  NewHand = 26,
  GlassBack = 28,
  TurnClock = 30,
  OpenDoor = 31,
  OldCell = 32,
  NewCell = 33,
  ShutDoor = 35,

  OpenTear = 41,
  Cotton = 42,
  CloseTear = 44,
  Needle = 45,
  SheetDesign = 49,

  Spray = 51,
  Filler = 53,
  Brush = 55,

  Intro = 1000,
};

// What ToolCome brings. The first step of each object opens it.
enum class Come {
  Dustbin = 2,
  BrokenStrip,
  NewStrip,
  Nails,
  Hammer,
  Towel,

  PotPieces = 8,
  Glue,
  PotDesigns,

  GlassOff = 11,
  Screwdriver,
  BrokenHand,
  NewHand,
  GlassBack,
  TurnClock,
  NewCell,
  ShutDoor,

  OpenTear = 19,
  Cotton,
  CloseTear,
  Needle,
  SheetDesigns,

  Spray = 24,
  Filler,
  Brush,
};

// What ToolOut sends away, and what follows.
enum class Out {
  Dustbin = 2,
  Nails,
  Hammer,
  Frame,
  Pot,
  Screwdriver,
  Clock,
  Bed,
  Spray,
  Filler,
  Drawer,
};

}  // namespace bedroom
