// The numbers that chain the garden's repairs together.
#pragma once

namespace garden {

// The TouchStep while an area is to be chosen.
inline constexpr int kChoosing = 0;

// The TouchStep in an open area, each of which counts for itself. One more while the thing is held, two more after.
namespace AreaStep {
enum class Pathway { BrokenTile = 2, Clay = 5, Tiles = 8 };
enum class Fountain { Garbage = 2, Stones = 5, Hammer = 9 };
enum class Swing { FirstTap = 2, Rings = 4, SecondTap = 7, BrokenRope = 9, NewRope = 11, Seat = 15 };
enum class Grass { Shears = 2, Broom = 5, Dustpan = 8, Mower = 11 };
enum class Plant { Soil = 2, WaterCan = 6, EdgingStone = 9 };
}  // namespace AreaStep

// What ToolCome brings. An area's own name opens it.
enum class Come {
  Pathway = 1,
  Clay,
  Tiles,

  Fountain = 4,
  Stones,
  Hammer,

  Swing = 7,

  Grass = 8,
  Broom,

  Plant = 10,
  WaterCan,
  EdgingStone,
};

// What ToolOut sends away. An area's own name closes it.
enum class Out {
  BrokenTile = 1,
  Clay,
  Pathway,

  Garbage = 4,
  Stones,
  Fountain,

  Chain = 7,
  Rope,
  Swing,

  Shears = 10,
  Broom,
  Dustpan,
  Grass,

  Soil = 14,
  WaterCan,
  Plant,
};

}  // namespace garden
