// Plays a room with each of its assets broken in turn, to see that none of them jams the game.
#pragma once

#include <cstddef>
#include <ostream>

#include "playthrough/player.h"

namespace playthrough {

struct BreakOptions {
  // Breaks only one asset in so many, spread over all of them: 1 breaks every one.
  std::size_t every = 1;
  // Hears of each run before it starts, so that a crash names its asset.
  std::ostream* progress = nullptr;
};

// Plays the room once as it is, to learn what it opens. Then, for each of those assets, plays it again from launch with
// that asset missing, and again with the middle of the file turned to noise. Whether the room can then be finished is
// not asked; it fails if the game does not launch, or finishes the room without a word of the missing asset.
Failure play_with_broken_assets(int level, const DriverOptions& setting, const BreakOptions& options = {});

}  // namespace playthrough
