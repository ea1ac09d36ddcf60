// The full-screen fade to white that covers a change of view.
#pragma once

#include "rooms/kit/moves.h"

struct WhiteFlashOptions {
  std::string image;
  float scale = 1;
  int z = 100;
  // In, and again out.
  Seconds fade = 0.5;
  Seconds hold = 0.5;
  std::string sound;
};

class WhiteFlash {
 public:
  WhiteFlash(Node& room, WhiteFlashOptions options);

  // `at_white` runs just before the white starts to fade, and `then` once it has gone.
  void FlashScreen(Seconds delay = 0, const Action& at_white = {}, const Action& then = {});

 private:
  WhiteFlashOptions options_;
  Sprite* sprite_;
};
