#pragma once

#include <memory>

#include "engine/platform/clip_cache.h"
#include "engine/platform/mixer.h"

namespace engine::audio {

// The machine's sound output, playing what its mixer makes.
class SoundDevice {
 public:
  // Null, with a warning, if the machine has none.
  static std::unique_ptr<SoundDevice> open();
  ~SoundDevice();

  Mixer& mixer() { return mixer_; }
  ClipCache& clips() { return *clips_; }

 private:
  SoundDevice();

  Mixer mixer_;
  std::unique_ptr<ClipCache> clips_;
};

}  // namespace engine::audio
