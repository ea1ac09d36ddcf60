#pragma once

#include "engine/engine.h"

// The game's first screen. Its bar creeps until an interstitial ad is ready, then races; any key quits.
class Pev_LodingScreen : public Scene {
 public:
  Pev_LodingScreen();

 private:
  Label* add_label(std::string text, Vec2 position);
  void progressbar_fill_start();
  void tick_every(Seconds interval);
  void AdLoad();
  void progress_done();
  void finish();
  void tapped(Vec2 point);

  ProgressTimer* bar_;
  Label* number_;
  Label* per_cent_;
  Sprite* loading_text_;
  // Both lie outside the screen.
  Sprite* play_;
  Sprite* more_apps_;
  int ticks_ = 0;
};
