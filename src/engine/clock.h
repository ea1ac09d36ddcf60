// Game time is counted in whole ticks, so that equal lengths are equal however they were added up.
#pragma once

#include <cstdint>

namespace engine {

using Seconds = double;
using Ticks = std::int64_t;

inline constexpr int kStepsPerSecond = 60;
// Both a step and a millisecond are a whole number of ticks.
inline constexpr Ticks kTicksPerStep = 1000;
inline constexpr Ticks kTicksPerSecond = kTicksPerStep * kStepsPerSecond;
inline constexpr Seconds kStepSeconds = 1.0 / kStepsPerSecond;

// As a count of repeats: without end.
inline constexpr int kForever = -1;

// The nearest tick. A negative time is 0.
constexpr Ticks to_ticks(Seconds time) {
  return time > 0 ? (static_cast<Ticks>(time * 2 * kTicksPerSecond) + 1) / 2 : 0;
}

}  // namespace engine
