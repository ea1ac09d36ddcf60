// The window and its GL context.
#include <SDL.h>

#include <string>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/platform/services.h"
#include "engine/renderer.h"

namespace engine::view {
namespace {

using host::Display;

constexpr int kLeastWidth = 160;
constexpr int kLeastHeight = 120;

host::Options options;
GLContextAttributes attributes;
bool opened = false;
bool video_started = false;
bool renderer_started = false;
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

bool fail(const std::string& what) {
  log::error(what + ": " + SDL_GetError());
  return false;
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen. SDL_VIDEODRIVER in the
// environment still has the last word on a window.
void choose_video_driver() {
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (options.display == Display::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm");
  }
}

void ask_for_context() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

bool open_window(const std::string& title) {
  choose_video_driver();
  // The click that brings the window forward is a touch like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  video_started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!video_started) return fail("no display to open a window on");
  SDL_StopTextInput();

  ask_for_context();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(options.window.width),
                 static_cast<int>(options.window.height)};
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Full screen is the window manager's to grant. With none (a kiosk), the window keeps the place and size it was
    // made with while it is drawn and touched as if it filled the screen; so it is made to fill the screen.
    SDL_GetDisplayBounds(0, &place);
  }
  window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (window == nullptr) return fail("cannot open a window with OpenGL ES 2");
  context = SDL_GL_CreateContext(window);
  if (context == nullptr) return fail("cannot start OpenGL ES 2");
  if (options.display == Display::Window) {
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
  }
  renderer_started = renderer::start();
  return renderer_started;
}

}  // namespace

void configure(const host::Options& host_options, const GLContextAttributes& context_attributes) {
  options = host_options;
  attributes = context_attributes;
}

bool is_open() { return opened; }

bool open(std::string_view name) {
  close();
  opened = options.display == Display::None || open_window(std::string(name));
  if (!opened) close();
  return opened;
}

Size frame_size() {
  if (window == nullptr) return options.window;
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

bool can_draw() { return renderer_started; }

void present() {
  if (window != nullptr) SDL_GL_SwapWindow(window);
}

void close() {
  if (renderer_started) renderer::stop();
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (window != nullptr) SDL_DestroyWindow(window);
  if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  context = nullptr;
  window = nullptr;
  opened = video_started = renderer_started = false;
}

}  // namespace engine::view
