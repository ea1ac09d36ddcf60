/*
 * Maps level numbers to rooms through a table that is all null until set_room_table fills it, and
 * keeps play counts in the store with a copy in LevelValue.
 */
#include "shell/levels.h"

#include <limits>
#include <string>

#include "engine/engine.h"

namespace {

RoomTable rooms{};

bool is_level(int level) { return 1 <= level && level <= MaxLevel; }

std::string play_count_key(int level) { return "LevelPlay" + std::to_string(level); }

}  // namespace

void set_room_table(const RoomTable& table) { rooms = table; }

void open_room(int level) {
  if (!is_level(level)) return;
  if (const RoomFactory make = rooms[level - 1]) director().replace(make());
}

void read_play_counts() {
  for (int level = 1; level <= MaxLevel; ++level) LevelValue[level] = store::get_int(play_count_key(level));
}

void raise_play_count(int level) {
  if (!is_level(level)) return;
  // Reads the store, not LevelValue, so the count is right even before read_play_counts has run.
  const int count = store::get_int(play_count_key(level));
  // A full counter stays at the maximum, as adding one would overflow.
  LevelValue[level] = count < std::numeric_limits<int>::max() ? count + 1 : count;
  store::set_int(play_count_key(level), LevelValue[level]);
}
