/*
 * Plays clips through a sound device and keeps its own books on what is playing. Ids, traces and
 * is_looping come from the books and the director's clock, so they are the same with or without a
 * device. start decides whether there is to be one, and the first call that needs it opens it.
 * Played-out sounds are cleared from the books whenever a sound is started, stopped, paused or
 * resumed.
 */
#include "engine/audio.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/platform/services.h"
#include "engine/platform/sound_device.h"
#include "engine/trace.h"

namespace engine::audio {
namespace {

// Only a device knows when a clip has played out, and a run must be the same without one. So a sound that is played
// once stays on the books for this long, which is longer than any such clip.
constexpr Seconds kLongestClip = 20;

struct Sound {
  bool looped = false;
  bool paused = false;
  // Director time from which kLongestClip is counted: the start, or the latest resume.
  Seconds since = 0;
};

struct State {
  SoundId last_id = 0;
  std::map<SoundId, Sound> sounds;
  std::map<std::string, bool, std::less<>> clip_exists;
  bool should_open_device = false;
  std::unique_ptr<SoundDevice> device;
};

// Made on first use, so that at exit it goes before what its threads use.
State& state() {
  static State instance;
  return instance;
}

SoundDevice* device() {
  // The flag is cleared before opening, so a device that fails to open isn't tried again until the
  // next start.
  if (std::exchange(state().should_open_device, false)) state().device = SoundDevice::open();
  return state().device.get();
}

bool exists(std::string_view clip) {
  auto& known = state().clip_exists;
  if (const auto found = known.find(clip); found != known.end()) return found->second;
  const bool readable = !files::read_asset(clip, 1).value_or("").empty();
  if (!readable) log::bad_asset(clip, "missing or empty");
  // Failures are remembered too, so a bad clip is logged once and not at each play.
  known.emplace(clip, readable);
  return readable;
}

void forget_played_out() {
  const Seconds now = director().time();
  std::erase_if(state().sounds, [now](const auto& entry) {
    const Sound& sound = entry.second;
    // A clip started at 5 is kept at 25, since 20 isn't more than 20, and goes at the first
    // clearing after that. Looped and paused sounds stay.
    return !sound.looped && !sound.paused && now - sound.since > kLongestClip;
  });
}

SoundId start_sound(std::string_view clip, float volume, bool looped) {
  forget_played_out();
  // Counted up first, so ids begin at 1. A missing clip also gets an id, an entry and a trace.
  const SoundId id = ++state().last_id;
  state().sounds[id] = {.looped = looped, .since = director().time()};
  trace({"sound", {{"name", std::string(clip)}, {"id", id}, {"loop", looped}}});
  if (exists(clip) && device())
    device()->mixer().start(id, device()->clips().get(clip, ClipCache::Need::Now), volume, looped);
  return id;
}

void set_all_paused(bool paused) {
  forget_played_out();
  for (auto& [id, sound] : state().sounds) {
    // True for a sound that was paused already, so resuming gives it the full time again, however
    // much it had played.
    if (std::exchange(sound.paused, paused)) sound.since = director().time();
  }
  if (device()) device()->mixer().set_all_paused(paused);
}

}  // namespace

SoundId play(std::string_view clip, float volume) { return start_sound(clip, volume, false); }

SoundId loop(std::string_view clip, float volume) { return start_sound(clip, volume, true); }

void stop(SoundId id) {
  forget_played_out();
  // The trace is for sounds still on the books, but the mixer is told either way.
  if (state().sounds.erase(id) > 0) trace({"stop", {{"id", id}}});
  if (device()) device()->mixer().stop(id);
}

void stop_all() {
  forget_played_out();
  for (const auto& [id, sound] : std::exchange(state().sounds, {})) trace({"stop", {{"id", id}}});
  if (device()) device()->mixer().stop_all();
}

void pause_all() { set_all_paused(true); }

void resume_all() { set_all_paused(false); }

bool is_looping(SoundId id) {
  const auto found = state().sounds.find(id);
  return found != state().sounds.end() && found->second.looped;
}

void preload(std::string_view clip) {
  if (exists(clip) && device()) device()->clips().get(clip, ClipCache::Need::Later);
}

// Replaces the whole state, so the books, the remembered clips and any earlier device go, and ids
// begin again at 1.
void start(bool with_device) { state() = {.should_open_device = with_device}; }

void shut_down() { state() = {}; }

void set_muted(bool muted) {
  if (device()) device()->mixer().set_muted(muted);
}

}  // namespace engine::audio
