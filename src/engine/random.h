// The game's one source of chance. The same seed gives the same run.
#pragma once

#include <cstdint>

namespace engine {

void seed_random(std::uint32_t seed);
// From `low` to `high`, both included.
int random_int(int low, int high);

}  // namespace engine
