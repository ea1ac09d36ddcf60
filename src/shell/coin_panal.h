#pragma once

#include "engine/engine.h"

// The buttons that lie over every room and task: the list of rooms, the way out, more games and, once the room is
// mended, Next. A room never changes the scene; its panel does. The room hears the panel's touches too.
class coin_panal : public Layer {
 public:
  coin_panal();

  // Brings Next onto the screen. A room calls it once, when all is mended.
  void Enter_Next_Btn();
  // Takes it away for good.
  void Exit_Next_Btn();
  // For rooms that need the right edge: puts more games at (149, 718), beside the game button.
  void move_more_games_left();

 private:
  Sprite* add_panel_button(std::string_view image, Vec2 position);
  void tapped(Vec2 point);

  static void Tap_Sound();
  static void Replace_Level();
  static void Replace_Back();
  void Replace_Next();

  // Never on the screen. While it runs an action, Next ignores taps.
  Sprite* back_;
  Sprite* next_;
  Sprite* level_;
  Sprite* game_;
  Sprite* more_games_;
};
