#pragma once

#include "engine/engine.h"

// The title menu, shown once at every start. Its play button leads to the level list.
class MainScreen : public Scene {
 public:
  MainScreen();

 private:
  void tapped(Vec2 point);
  void play();

  Sprite* more_games_;
  Sprite* play_;
  ParticleSystem* sparkle_;
  Sprite* channel_;
};
