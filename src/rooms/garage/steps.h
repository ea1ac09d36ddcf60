// The touches that the garage's tasks await, each the number of its step. Holding the tool is the next number.
#pragma once

namespace garage {

enum class WallStep { Trowel = 1, Roller = 3, Screw = 5, Hammer = 7, Board = 9 };
enum class EngineStep { Water = 1, Welder = 3, CapOff = 5, OilCan = 6, CapBack = 8 };
enum class RackStep {
  OldBolts = 1,
  BentPlank = 3,
  NewPlank = 4,
  NewBolts = 6,
  Tighten = 8,
  Hammer = 10,
  Spray = 12,
  Items = 14
};
enum class BoxStep { StandUp = 1, SideTape = 2, Items = 4, Close = 6, FirstStrip = 7, SecondStrip = 9 };
enum class TyreStep { Mop = 1, Screwdriver = 3, Pump = 5 };

}  // namespace garage
