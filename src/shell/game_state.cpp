/*
 * Defines the variables that the screens share; level number, play counts and clip turns start at
 * zero.
 */
#include "shell/game_state.h"

int LEVEL_NO = 0;
std::array<int, MaxLevel + 1> LevelValue{};
engine::audio::SoundId soundbg = 0;
engine::Size ResolutionSize;
float Device_Resosultion_Height = 0;
bool RateUsManage = false;
int StoreiconadX = 0;
int StoreiconadY = 0;
int AppriciationSound_Count = 0;
int MagicalSound_Count = 0;
