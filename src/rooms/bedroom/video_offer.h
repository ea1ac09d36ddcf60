// The board that offers a video in return for the locked designs. It takes every touch while it is up.
#pragma once

#include "rooms/kit/room_scene.h"

namespace bedroom {

class VideoOffer {
 public:
  // `watch` is called when the player chooses to watch.
  VideoOffer(RoomScene& room, std::function<void()> watch);

  void open();

 private:
  enum Tag { kWatch = 1, kClose = 2 };

  void OnButtonClick(const Button& sender, TouchPhase phase);
  void close();

  RoomScene& room_;
  std::function<void()> watch_;
  Button* blocker_;
  Layer* board_;
  // The button let go of last.
  int PopupButtonTag = 0;
};

}  // namespace bedroom
