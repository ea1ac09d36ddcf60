// What the study room's five tasks share beyond the frame of every task.
#pragma once

#include <string>

#include "rooms/kit/room_style.h"

// Each task clears any rewarded-ad listener that was left behind.
RoomStyle study_task_style(std::string background, coin_panal** coin_pointer);

// Where the map board's and the book cupboard's tray goes as it leaves: it rises a little.
inline constexpr Vec2 kTrayRisesAway{500, 55.118f};
