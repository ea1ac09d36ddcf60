// Sound. With no sound device everything here still works, in silence, with the same ids.
#pragma once

#include <string_view>

namespace engine::audio {

// Never 0 and never used twice, so 0 serves as "no sound".
using SoundId = int;

SoundId play(std::string_view clip, float volume = 1);
SoundId loop(std::string_view clip, float volume = 1);
// An unknown or finished id is ignored.
void stop(SoundId id);
// Ends paused sounds too.
void stop_all();
// Holds the sounds that are playing now; new ones are heard.
void pause_all();
void resume_all();
// True for a looped sound until it is stopped, paused or not.
bool is_looping(SoundId id);
// Starts to decode a clip, and does not wait for it.
void preload(std::string_view clip);

}  // namespace engine::audio
