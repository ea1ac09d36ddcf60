#pragma once

#include "engine/application.h"

// The game, as the engine sees it. engine::start_up() makes the one that there is.
class GameApplication : public engine::Application {
 public:
  engine::GLContextAttributes gl_context_attributes() const override;
  bool on_launch() override;
  void on_background() override;
  void on_foreground() override;
};
