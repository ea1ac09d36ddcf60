/*
 * Checks the id in `soundbg`, so repeated calls do not stack copies of the music.
 */
#include "shell/music.h"

#include "engine/engine.h"
#include "shell/game_state.h"

void keep_music_playing() {
  if (!audio::is_looping(soundbg)) soundbg = audio::loop(kMenuMusic, 0.5F);
}
