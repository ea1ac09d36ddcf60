// What the screens and the rooms share. All of it belongs to the engine's thread.
#pragma once

#include <array>

#include "engine/audio.h"
#include "engine/geometry.h"

inline constexpr int MaxLevel = 10;

// The level that is being played or is about to open, from 1 to MaxLevel; 0 before the first.
extern int LEVEL_NO;
// How often each level has been opened, by level number. Entry 0 is not used.
extern std::array<int, MaxLevel + 1> LevelValue;

// The looping menu music.
extern engine::audio::SoundId soundbg;

// The window at launch, in device pixels.
extern engine::Size ResolutionSize;
extern float Device_Resosultion_Height;

// The rate prompt may be offered: this is not the game's first start.
extern bool RateUsManage;

// Where the icon ad was last given a place.
extern int StoreiconadX;
extern int StoreiconadY;

// Whose turn it is among the praise and the magic clips of the study room and the storeroom.
extern int AppriciationSound_Count;
extern int MagicalSound_Count;
