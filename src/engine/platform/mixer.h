// Adds up the sounds that are playing. The engine's thread gives the orders and the sound device's calls mix().
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio.h"

namespace engine::audio {

// All sound is mono, at this many samples a second.
inline constexpr int kSampleRate = 44100;

struct Clip {
  // Not to be read until `decoded`. Empty for a broken file.
  std::vector<std::int16_t> samples;
  std::atomic<bool> decoded = false;
};

class Mixer {
 public:
  // A clip that is still being decoded starts as soon as it is ready. Rubbing starts one clip on every move, so a start
  // right after another of the same clip is dropped, and the oldest of too many copies makes way.
  void start(SoundId id, std::shared_ptr<const Clip> clip, float volume, bool looped);
  void stop(SoundId id);
  void stop_all();
  void set_all_paused(bool paused);
  // Silence in which every sound keeps its place, and its own pause.
  void set_muted(bool muted);

  void mix(std::span<std::int16_t> out);

 private:
  struct Voice {
    SoundId id = 0;
    std::shared_ptr<const Clip> clip;
    float volume = 1;
    bool looped = false;
    bool paused = false;
    bool stopped = false;
    std::size_t position = 0;
    // Slides between 0 and 1, because a sudden cut clicks.
    float fade = 1;

    void add_to(std::span<float> sum, bool muted);
    bool finished() const;
  };

  std::mutex mutex_;
  // Oldest first.
  std::vector<Voice> voices_;
  bool muted_ = false;
  std::vector<float> sum_;
  float limiter_gain_ = 1;
};

}  // namespace engine::audio
