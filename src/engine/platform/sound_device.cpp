#include "engine/platform/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "engine/files.h"
#include "engine/log.h"

namespace engine::audio {
namespace {

constexpr int kBufferSamples = 1024;
// Four minutes: the music, what is preloaded and a room's own sounds.
constexpr std::size_t kClipBudgetBytes = std::size_t{20} << 20;

std::vector<std::int16_t> decode(const std::string& name) {
  const std::string file = files::read_asset(name).value_or("");
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE), Mix_FreeChunk);
  // SDL frees a thread's error text by itself only if it started the thread.
  SDL_TLSCleanup();
  if (!chunk || chunk->alen == 0) {
    log::bad_asset(name, "not a sound that can be played");
    return {};
  }
  std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
  std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
  // SDL_mixer holds the device while it decodes. Without a breath between clips, a run of preloads would starve it.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return samples;
}

void fill_buffer(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
  // With no change of format allowed, SDL converts to whatever the hardware wants.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
    return std::unique_ptr<SoundDevice>(new SoundDevice);
  }
  log::warning(std::string("no sound device, so the game is silent: ") + SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

SoundDevice::SoundDevice() : clips_(std::make_unique<ClipCache>(decode, kClipBudgetBytes)) {
  Mix_HookMusic(fill_buffer, &mixer_);
}

SoundDevice::~SoundDevice() {
  // The decoder needs the device until its thread has stopped.
  clips_.reset();
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine::audio
