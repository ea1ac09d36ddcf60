// The numbers that chain the play room's repairs together.
#pragma once

namespace playroom {

// The touch that the room awaits: its TouchStep. One more while the thing is held, and two more once it has hit.
enum class Step {
  Choose = 0,

  // The toy car.
  EarSpring = 1,
  BrokenGlass = 2,
  Glue = 4,
  NewGlass = 6,
  Loosen = 8,
  Tyre = 10,
  Hub = 12,
  Tighten = 14,

  // The cuckoo clock.
  Hammer = 16,
  Door = 18,
  Screws = 19,
  Spring = 21,
  Weld = 23,

  // The bean bag.
  Bowl = 26,
  Zip = 28,

  // The bicycle.
  Tube = 30,
  Lamp = 33,
  OldLampCover = 34,
  OldLampLeft = 36,
  OldLampRight = 38,
  Bell = 40,
  Unscrew = 41,
  BellWorks = 43,
  Screw = 45,
  NewLamp = 400,

  // The colour board.
  Sponge = 48,
  TornPage = 50,
  NewPage = 52,
  Pin = 54,
  Brush = 57,
};

// The numbers of ToolCome and ToolOut: which tools come on which tray, and which of them go again.
enum class Slot {
  Glass = 2,
  Glue,
  NewGlass,
  Wrench,
  Tyre,
  Hub,
  SecondWrench,

  Hammer = 9,
  Screwdriver,
  Spring,
  Torch,

  Bowl = 13,

  Tube = 14,
  OldLampCover = 16,
  OldLampLeft,
  OldLampRight,
  NewLampRight,
  NewLampLeft,
  NewLampCover,
  BellScrewdriver = 23,
  BellWorks,
  SecondBellScrewdriver,

  Sponge = 26,
  Dustbin,
  NewPage,
  FirstPin,
  SecondPin,
  Paints,
};

}  // namespace playroom
