#pragma once

#include "shell/levels.h"

// Which room each level opens. Nothing else turns a level number into a room.
RoomTable room_table();
