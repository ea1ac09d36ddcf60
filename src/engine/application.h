#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

// Bits for each channel and buffer.
struct GLContextAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 8;
  int depth = 0;
  int stencil = 8;
  int multisamples = 0;
};

// What the engine calls in the game. Creating one makes it the application.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  static Application* current();

  // Asked before the view exists.
  virtual GLContextAttributes gl_context_attributes() const = 0;
  // Opens the view and starts the first scene. Returns whether it could.
  virtual bool on_launch() = 0;
  virtual void on_background() = 0;
  virtual void on_foreground() = 0;
};

// The game defines this to create its Application. It is called once the library is loaded.
void start_up();

// The surface that the design frame is stretched over, each axis by itself.
namespace view {

bool is_open();
// Logs the reason if it cannot.
bool open(std::string_view name);
// In device pixels.
Size frame_size();

}  // namespace view

}  // namespace engine
