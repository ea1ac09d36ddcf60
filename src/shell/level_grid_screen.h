#pragma once

#include <array>

#include "engine/engine.h"
#include "shell/game_state.h"

// The ten levels on a fixed grid, popping up one by one. It counts no play. No screen leads to it at present.
class LevelScreen : public Scene {
 public:
  LevelScreen();

 private:
  Sprite* add_frame(int level);
  void tapped(Vec2 point);
  void choose(int level);

  static void Tap_Sound();
  static void Change_Scene();

  std::array<Sprite*, MaxLevel> frames_{};
  Sprite* more_games_;
  Sprite* home_;
  Sprite* channel_;
  ParticleSystem* sparkle_;
  bool frames_ready_ = false;
};
