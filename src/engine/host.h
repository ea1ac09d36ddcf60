// What a host program calls to run the game. Steps and touches go through the Director.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace engine::host {

enum class Display {
  Window,
  // Real drawing, with no screen.
  Offscreen,
  // No drawing at all.
  None,
};

struct Options {
  // If empty, the folder "assets" beside the library.
  std::string assets;
  // If empty, nothing is saved: the store starts bare and lives in memory.
  std::string store;
  Display display = Display::Window;
  Size window = kDesignSize;
  bool fullscreen = false;
  bool sound = true;
  // If not given, every run is different.
  std::optional<std::uint32_t> seed;
};

// This user's own folder for the store of the game called `name`. Empty, with a warning, if there is none.
std::string user_store_folder(const std::string& name);

// Starts the Application that start_up() made, up to its first scene. Logs one line if it cannot.
bool launch(const Options& options);
// Steps and draws in real time, feeding in the window's events, until the game ends or the window is closed.
void run();
// Draws the running scene, without showing it.
void draw();
void enter_background();
void enter_foreground();
// Drops the scenes and the sounds and closes the view. The game can then be launched again.
void shut_down();

}  // namespace engine::host
