// Ten clips in turn, never two within 1.6 s.
#pragma once

#include "rooms/kit/moves.h"

class PraiseCycle {
 public:
  // "amazing.mp3" to "excellent.mp3".
  static std::vector<std::string> named_clips();

  // It keeps quiet while `guard` runs any action. `count` is how far the cycle has come, and may be shared.
  PraiseCycle(Node& guard, int& count, std::vector<std::string> clips);

  // A request that is dropped does not move the cycle on.
  void play();

 private:
  Node& guard_;
  int& count_;
  std::vector<std::string> clips_;
};
