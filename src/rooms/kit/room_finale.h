// The shower of particles and the cheers at the end of a room or a task.
#pragma once

#include "rooms/kit/moves.h"

struct RoomFinale {
  std::string file = "View_End.plist";
  Vec2 at{384, 512};
  int z = 101;
  // Of the emission; the file's own if not given.
  std::optional<Seconds> duration;
  std::vector<std::string> sounds{"cheer.mp3"};

  void play(Node& room) const;
};
