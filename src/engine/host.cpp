/*
 * Starts the game, runs it and takes it down. launch() checks for an application and its assets
 * before it starts anything, then opens the services and calls on_launch(). run() makes fixed
 * steps against a steady clock and draws once after each batch. The enter functions set
 * in_background, run() makes no steps while it is true, and shut_down() clears it.
 */
#include "engine/host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/platform/services.h"
#include "engine/platform/window_events.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/thread.h"

namespace engine::host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStepTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;
// Beyond this the game slows down, rather than leap ahead after a stall.
constexpr int kMostStepsInAFrame = 6;

bool in_background = false;

}  // namespace

std::string user_store_folder(const std::string& name) {
  // SDL allocates the path, so SDL_free must release it; the string returned is a copy.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", name.c_str()), SDL_free);
  if (folder) return folder.get();
  log::warning(std::string("no folder for the store, so progress will not be kept: ") + SDL_GetError());
  return {};
}

bool launch(const Options& options) {
  Application* application = Application::current();
  if (application == nullptr) {
    log::error("there is no application to launch");
    return false;
  }
  const std::string assets = options.assets.empty() ? files::default_asset_folder() : options.assets;
  if (!files::is_folder(assets)) {
    log::error("there is no asset folder at " + assets);
    return false;
  }
  // SDL turns Ctrl-C into an event, which only a window's loop would read.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.display == Display::Window ? "0" : "1");

  claim_engine_thread();
  log::forget_bad_assets();
  files::set_asset_folder(assets);
  seed_random(options.seed ? *options.seed : std::random_device()());
  store::open(options.store);
  audio::start(options.sound);
  view::configure(options, application->gl_context_attributes());

  // The services are already open by now, so a refusal has to close them again.
  if (!application->on_launch()) {
    shut_down();
    return false;
  }
  director().apply_changes();
  return true;
}

void run() {
  WindowEvents events;
  Clock::time_point next_step = Clock::now();
  while (!director().ended() && !events.window_closed()) {
    if (in_background) {
      events.wait();
      // Time spent in the background is not made up.
      next_step = Clock::now();
      continue;
    }
    std::this_thread::sleep_until(next_step);
    events.poll();
    const Clock::time_point now = Clock::now();
    // The first step due is at most five step times old, so the loop below runs six at most. If
    // next_step is 20 step times old, it moves up to 5, and 6 steps run in place of 21.
    next_step = std::max(next_step, now - (kMostStepsInAFrame - 1) * kStepTime);
    for (; next_step <= now; next_step += kStepTime) director().step();
    // The steps just made may have ended the game, and then this frame is not drawn.
    if (director().ended()) break;
    draw();
    view::present();
  }
}

void draw() {
  const Scene* scene = director().running_scene();
  if (scene != nullptr && view::can_draw()) renderer::draw(*scene, view::frame_size());
}

void enter_background() {
  // If a host reports the same change twice, the application hears of it once.
  if (in_background) return;
  in_background = true;
  audio::set_muted(true);
  Application::current()->on_background();
}

void enter_foreground() {
  if (!in_background) return;
  in_background = false;
  audio::set_muted(false);
  Application::current()->on_foreground();
}

void shut_down() {
  // The scenes go first, while their textures still have a context. The workers that stop after them may have posted.
  director().reset();
  audio::shut_down();
  view::close();
  director().reset();
  store::open({});
  in_background = false;
}

}  // namespace engine::host
