// Plays rooms by their scripts, and the whole house by its menus.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "playthrough/driver.h"
#include "playthrough/script.h"

namespace playthrough {

struct PlayOptions {
  // The room's objects, in the order to mend them.
  std::array<int, 5> order{1, 2, 3, 4, 5};
  std::optional<std::uint32_t> mischief;
};

// What went wrong, and where; nothing if all went well.
using Failure = std::optional<std::string>;

// Plays the running room, that of `level`, until 2 s after Next appears. It fails if the room can't be finished, if an
// asset is missing, if a work sound is left looping, or if there was not exactly one finale.
Failure play_room(Driver& driver, int level, const PlayOptions& options = {});

// Plays the running room until `reached` holds between two gestures: for a test that goes on by hand.
Failure play_until(Driver& driver, int level, const When& reached, const PlayOptions& options = {});

// From launch through the menus and every room, back to the first.
Failure play_house(Driver& driver, const PlayOptions& options = {});

}  // namespace playthrough
