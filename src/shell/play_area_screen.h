#pragma once

#include "engine/engine.h"

// The list of rooms that the coin panel pushes over a room, least played first. The room's sounds wait meanwhile.
class PlayArea_NewScreen : public Scene {
 public:
  PlayArea_NewScreen();

 private:
  void CloseButton_OnButtonClick(TouchPhase phase);
  void tapped(Vec2 point);

  // While it runs an action, more games ignores taps.
  Sprite* background_;
  Sprite* more_games_;
};
