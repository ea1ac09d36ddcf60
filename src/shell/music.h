#pragma once

inline constexpr const char* kMenuMusic = "MM_Bg.mp3";

// Starts the menu music and keeps its id in `soundbg`, unless it is looping already.
void keep_music_playing();
