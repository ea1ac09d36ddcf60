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
  // Counted in steps, not by a wait on a node: a wait ends after the touches of its last step, and so would keep the
  // clip back a step longer than its length.
  const std::int64_t now = director().steps();
  if (now < free_in_) return false;
  play(clip.file);
  free_in_ = now + (to_ticks(clip.length) + kTicksPerStep - 1) / kTicksPerStep;
  return true;
}

void WorkSound::stop() {
  free_in_ = 0;
  audio::stop(LoopSoundId);
}

Action WorkSound::looping(std::string clip) {
  return [this, clip = std::move(clip)] { loop(clip); };
}

Action WorkSound::stopping() {
  return [this] { stop(); };
}

void WorkSound::end_loop() const {
  if (audio::is_looping(LoopSoundId)) audio::stop(LoopSoundId);
}
