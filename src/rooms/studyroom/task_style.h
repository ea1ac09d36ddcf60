// What the study room's five tasks share beyond the frame of every task.
#pragma once

#include <string>

#include "rooms/kit/room_style.h"

// Each task clears any rewarded-ad listener that was left behind.
RoomStyle study_task_style(std::string background, coin_panal** coin_pointer);
