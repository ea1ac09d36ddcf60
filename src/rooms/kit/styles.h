// The numbers that two or more rooms have in common. A room starts from one of these and changes what is its own.
#pragma once

#include "rooms/kit/room_intro.h"
#include "rooms/kit/room_style.h"
#include "rooms/kit/tool_tray.h"

// The bathroom and the living room: close-ups zoom under a long flash, and a burst has a random pair of voices.
RoomStyle zooming_style(std::string background, coin_panal** coin_pointer);

// The terrace and the play room: their objects are SnappingCloseUps.
RoomStyle snapping_style(std::string background, coin_panal** coin_pointer);
RoomIntroOptions snapping_intro(std::string text, std::string narration);
ToolTrayOptions right_hand_tray();

// The study room and the storeroom: their hubs, and their tasks.
RoomStyle hub_style(std::string background, coin_panal** coin_pointer);
RoomIntroOptions hub_intro(std::string text, std::string narration);
RoomStyle task_style(std::string background, coin_panal** coin_pointer);

// The garage and its tasks.
RoomStyle garage_style(std::string background, coin_panal** coin_pointer);
