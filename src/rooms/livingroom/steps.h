// The numbers that chain the living room's thirty steps together.
#pragma once

namespace livingroom {

// The touch that the room awaits: its TouchStep. One more while the thing is held, and two more once it has hit.
enum class Step {
  Choose = 1,

  Screwdriver = 10,
  DirtyHooks = 13,
  NewHooks = 16,
  LeftCurtain = 19,
  RightCurtain = 22,

  NetCleaner = 25,
  BrokenStrip = 28,
  NewStrip = 31,
  Hammer = 34,
  Shoes = 37,

  Drawers = 40,
  Keys = 43,
  KeyTurns = 46,
  RubberEdges = 49,
  Tissue = 52,

  Cushion = 55,
  CushionOnFloor = 58,
  Springs = 61,
  NewCushion = 64,
  Needle = 67,
  Dryer = 70,

  Meter = 73,
  MeterButton = 76,
  WireBox = 79,
  Wires = 82,
  Remote = 85,
  CoverOff = 88,
  Cells = 91,
  CoverBack = 94,
  Screen = 97,

  Intro = 100000,
};

// What ToolCome brings: each step's tool, tray or target.
enum class Come {
  Screwdriver = 1,
  DirtyHooks,
  NewHooks,
  LeftCurtain,
  RightCurtain,

  NetCleaner = 6,
  BrokenStrip,
  NewStrip,
  Hammer,
  Shoes,

  Drawers = 11,
  Keys,
  KeyTurns,
  RubberEdges,
  Tissue,

  Cushion = 16,
  CushionOnFloor,
  Springs,
  NewCushion,
  Needle,
  Dryer,

  Meter = 22,
  MeterButton,
  WireBox,
  Wires,
  Remote,
  CoverOff,
  Cells,
  CoverBack,
  Screen,

  Intro = 100,
};

// What ToolOut sends away. An area's own name closes its close-up, and a pop-up's its pop-up.
enum class Out {
  Screwdriver = 1,
  DirtyHooks,
  NewHooks,
  Window,

  NetCleaner = 5,
  Hammer,
  ShoeStand,

  Keys = 8,
  RubberEdges,
  Tissue,
  TvTable,

  SpringPopUp = 12,
  Needle,
  Dryer,
  Sofa,

  Meter = 16,
  WirePopUp,
  Cells,
  RemotePopUp,
  Tv,
};

}  // namespace livingroom
