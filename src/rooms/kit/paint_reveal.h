// Painting: the picture shows through wherever the finger has been, and unseen dots tell when enough is covered.
//
//   PaintReveal paint_{room, {.image = "painted.png", .at = {497, 361}, .radius = 27, .offset = {0, 15}}};
//   SensorDots dots_{room, kSensorPoints, 0.5f};
//
//   paint_.stroke(room.touch());                       // on every move
//   dots_.cover(*room.TipMarker);
//   if (dots_.all_covered()) paint_.show_all();
#pragma once

#include "rooms/kit/room_scene.h"

struct PaintRevealOptions {
  std::string image;
  Vec2 at;
  int z = 0;
  // Of the brush, and from the finger to it.
  float radius = 27;
  Vec2 offset;
  // A square brush, twice `radius` across.
  bool square = false;
};

class PaintReveal {
 public:
  // `parent` lies over the whole room, as the room itself and an open close-up do.
  PaintReveal(Node& parent, const PaintRevealOptions& options);

  // Paints along the finger's last move. A finger that has not moved paints nothing.
  void stroke(const Touch& touch);
  void show_all();
  void show_nothing();

  // The whole picture: its box is there whether it is painted or not.
  Sprite& picture() const { return *picture_; }

 private:
  PaintRevealOptions options_;
  ClippingNode* clip_;
  Sprite* picture_;
};

// Unseen copies of the room's marker, or of `image`. Each counts once, when it is first touched.
class SensorDots {
 public:
  SensorDots(RoomScene& room, const std::vector<Vec2>& points, float scale = 1, std::string_view image = {});

  // Returns how many dots `probe` has covered that were not covered before.
  int cover(const Node& probe);
  int covered() const { return covered_; }
  bool all_covered() const { return covered_ == std::ssize(dots_); }

 private:
  std::vector<Sprite*> dots_;
  int covered_ = 0;
};
