/*
 * Orders mark voices under the mutex, and mix() carries them out under the same one. For each
 * buffer it adds up the voices as floats, drops the finished ones, then limits the sum to 16 bits.
 * A stop therefore sets a flag, and the voice lives on until its fade has run out.
 */
#include "engine/platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::audio {
namespace {

constexpr std::size_t kMostCopies = 3;
// 3528 samples, or 80 ms.
constexpr std::size_t kLeastGapBetweenCopies = kSampleRate * 80 / 1000;
constexpr float kFadePerSample = 1 / (0.005F * kSampleRate);
// The limiter turns down at once whatever would pass the ceiling, and comes back slowly.
constexpr float kCeiling = 32000;
constexpr float kRecoveryPerSample = 1 / (0.5F * kSampleRate);

}  // namespace

void Mixer::start(SoundId id, std::shared_ptr<const Clip> clip, float volume, bool looped) {
  const std::scoped_lock lock(mutex_);
  std::vector<Voice*> copies;
  for (Voice& voice : voices_) {
    if (voice.clip == clip && voice.looped == looped && !voice.paused && !voice.stopped) copies.push_back(&voice);
  }
  // Voices stand oldest first, so back() is the newest copy. One still waiting to be decoded is at
  // position 0 and blocks another too.
  if (!looped && !copies.empty() && copies.back()->position < kLeastGapBetweenCopies) return;
  if (copies.size() >= kMostCopies) copies.front()->stopped = true;
  voices_.push_back({.id = id, .clip = std::move(clip), .volume = std::clamp(volume, 0.0F, 1.0F), .looped = looped});
}

void Mixer::stop(SoundId id) {
  const std::scoped_lock lock(mutex_);
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  if (voice != voices_.end()) voice->stopped = true;
}

void Mixer::stop_all() {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) voice.stopped = true;
}

void Mixer::set_all_paused(bool paused) {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) voice.paused = paused;
}

void Mixer::set_muted(bool muted) {
  const std::scoped_lock lock(mutex_);
  muted_ = muted;
}

void Mixer::mix(std::span<std::int16_t> out) {
  const std::scoped_lock lock(mutex_);
  sum_.assign(out.size(), 0);
  for (Voice& voice : voices_) voice.add_to(sum_, muted_);
  std::erase_if(voices_, [](const Voice& voice) { return voice.finished(); });

  for (std::size_t i = 0; i < out.size(); ++i) {
    // A sum of 64000 allows a gain of 0.5. Anything within the ceiling allows 1, so the gain never
    // climbs past that.
    const float loudest_allowed = kCeiling / std::max(std::abs(sum_[i]), kCeiling);
    limiter_gain_ = std::min(limiter_gain_ + kRecoveryPerSample, loudest_allowed);
    out[i] = static_cast<std::int16_t>(sum_[i] * limiter_gain_);
  }
}

void Mixer::Voice::add_to(std::span<float> sum, bool muted) {
  const bool heard = !(paused || stopped || muted);
  // What has not begun has nothing to fade out.
  if (!heard && position == 0) fade = 0;
  if (!clip->decoded || clip->samples.empty()) return;

  const std::vector<std::int16_t>& samples = clip->samples;
  for (float& sample : sum) {
    fade = std::clamp(fade + (heard ? kFadePerSample : -kFadePerSample), 0.0F, 1.0F);
    if (position == samples.size() && looped) position = 0;
    // Leaving before the position moves is what keeps a paused or muted voice's place.
    if (position == samples.size() || fade == 0) return;
    sample += static_cast<float>(samples[position++]) * volume * fade;
  }
}

bool Mixer::Voice::finished() const {
  // A voice stopped before it began has had its fade set to 0, so it goes without waiting for its
  // clip.
  if (stopped && fade == 0) return true;
  return clip->decoded && (clip->samples.empty() || (!looped && position == clip->samples.size()));
}

}  // namespace engine::audio
