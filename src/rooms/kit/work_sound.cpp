/*
 * Starts a tool's sound and keeps its id, so that the next sound or `stop` can end it. A wait on a
 * node of the room is the clock that holds back `keep_playing`.
 */
#include "rooms/kit/work_sound.h"

void WorkSound::play(std::string_view clip) {
  end_loop();
  LoopSoundId = audio::play(clip);
}

void WorkSound::loop(std::string_view clip) {
  end_loop();
  LoopSoundId = audio::loop(clip);
}

bool WorkSound::keep_playing(const WorkClip& clip) {
  if (cooldown_->running_actions() > 0) return false;
  play(clip.file);
  cooldown_->run(wait(clip.length));
  return true;
}

void WorkSound::stop() {
  cooldown_->stop_actions();
  audio::stop(LoopSoundId);
}

Action WorkSound::looping(std::string clip) {
  return [this, clip = std::move(clip)] { loop(clip); };
}

Action WorkSound::stopping() {
  return [this] { stop(); };
}

void WorkSound::end_loop() const {
  // A clip that does not loop is left to ring out under the next one.
  if (audio::is_looping(LoopSoundId)) audio::stop(LoopSoundId);
}
