// The numbers that chain the kitchen's repairs together.
#pragma once

namespace kitchen {

// The touch that the room awaits: its TouchStep. One more while the thing is held, and two more once it has hit.
enum class Step {
  Choose = 1,

  OpenDoor = 3,
  Fan = 5,
  Hanky = 8,
  ShelfOut = 11,
  Glue = 14,
  ShelfBack = 17,
  ShutDoor = 20,

  Extinguisher = 22,
  Bread = 25,
  Hammer = 28,
  NewKnob = 31,
  FirstTurn = 34,
  SecondTurn = 36,

  ScrewsOut = 38,
  CapOff = 41,
  Dryer = 44,
  Light = 47,
  Gears = 49,
  CapBack = 52,
  ScrewsIn = 55,

  Plier = 58,
  NewHooks = 61,
  Wrench = 64,
  Utensils = 67,

  PinsOut = 70,
  CoverOff = 73,
  Wires = 76,
  CoverBack = 79,
  PinsIn = 82,
  Plug = 85,

  Intro = 100000,
};

// What ToolCome brings. An object's own name opens its close-up.
enum class Come {
  Intro = 1,

  Fridge = 2,
  Fan,
  Hanky,
  ShelfOut,
  Glue,
  ShelfBack,
  ShutDoor,

  Toaster = 9,
  Dustbin,
  Hammer,
  NewKnob,
  FirstTurn,
  SecondTurn,

  Chimney = 15,
  CapOff,
  Dryer,
  Light,
  Gears,
  CapBack,
  ScrewsIn,

  SpoonStand = 22,
  NewHooks,
  Wrench,
  Utensils,

  Stove = 26,
  CoverOff,
  Wires,
  CoverBack,
  PinsIn,
  Plug,
  Batteries,
};

// What ToolOut sends away. An object's own name closes its close-up.
enum class Out {
  Fan = 1,
  Hanky,
  Glue,
  Fridge,

  Extinguisher = 5,
  Dustbin,
  Hammer,
  Toaster,

  ScrewsOut = 9,
  Dryer,
  Gears,
  Chimney,

  Plier = 13,
  NewHooks,
  Wrench,
  SpoonStand,

  PinsOut = 17,
  PinsIn,
  Plug,
  Stove,
};

}  // namespace kitchen
