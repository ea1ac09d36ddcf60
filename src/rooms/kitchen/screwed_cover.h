// A cover, the screws that hold it and the screwdriver for them. The chimney has one, and so has the stove.
#pragma once

#include "rooms/kitchen/repair.h"

namespace kitchen {

struct ScrewedCoverOptions {
  std::string cover;
  // With the loose screws drawn on, so that they go where it goes.
  std::string unscrewed_cover;
  Vec2 at;

  std::string tight_screw;
  std::string loose_screw;
  std::string spinning_head;
  std::vector<Vec2> tight_points;
  std::vector<Vec2> loose_points;

  // From a screw to its spinning head, the working screwdriver, the hand's fingertip and the arrow.
  Vec2 head;
  Vec2 driver;
  Vec2 fingertip;
  Vec2 arrow;
};

class ScrewedCover {
 public:
  ScrewedCover(RoomView& room, CloseUp& close_up, ScrewedCoverOptions options);
  ScrewedCover(const ScrewedCover&) = delete;
  ScrewedCover& operator=(const ScrewedCover&) = delete;

  // Each brings the screwdriver, and awaits it for one screw after another.
  void unscrew(Step step, Seconds delay, Out then);
  void screw_in(Step step, Seconds delay, Out then);
  // Makes one piece of the cover and its loose screws.
  void loosen();
  void send_driver_away(Seconds delay, const Action& then = {});

  Tool* piece() const { return cover_; }
  ToolTray* tray() const { return tray_; }

 private:
  enum Tag { kUnscrewed = 100, kScrewedIn = 200 };

  void await_driver(Step step, Tag done, Out then);
  void drive(std::size_t index, Tag done, Out then);

  RoomView& room_;
  ScrewedCoverOptions options_;
  Tool* cover_;
  Sprites screws_;
  ToolTray* tray_;
  Sprite* head_;
  Tool* driver_;
};

}  // namespace kitchen
