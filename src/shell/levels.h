// The ten levels: which room each opens, and how often it has been played.
#pragma once

#include <array>
#include <memory>

#include "engine/scene.h"
#include "shell/game_state.h"

using RoomFactory = std::unique_ptr<engine::Scene> (*)();
// Row 0 is level 1. A null row opens nothing.
using RoomTable = std::array<RoomFactory, MaxLevel>;

// A row of the table: `make_room<KitchenView>`.
template <class Room>
std::unique_ptr<engine::Scene> make_room() {
  return std::make_unique<Room>();
}

// The shell knows no room: the application hands it the table at launch.
void set_room_table(const RoomTable& table);
// Replaces every scene with a new room of this level. If there is no such room, the running scene stays.
void open_room(int level);

// Fills LevelValue from the store.
void read_play_counts();
// Adds one to a level's count, in the store and in LevelValue. Ignores a number that is no level.
void raise_play_count(int level);
