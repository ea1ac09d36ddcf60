// What shows a child the next move: the hand, bouncing arrows and rings.
//
//   room.hand.OneWayHandMove(hammer->position(), nail->position());
//   room.hand.HandTapEffect({535, 273}, {.delay = 1});
//   room.arrows.mark_pending(screws, kDone, {-10, 0});
#pragma once

#include "rooms/kit/moves.h"

// The two sizes between which the hand pulses over a point to tap.
struct Pulse {
  float first = 0.9f;
  float second = 1;
};

struct HintHandOptions {
  std::string image;
  Vec2 anchor{0.5f, 0.5f};
  int z = 100;
  // While it slides.
  float scale = 1;
  float rotation = 0;
  Pulse pulse;
  // Before its first hint: from 0, the first tap hint grows out of nothing.
  float first_scale = 0;
  // Added to every point, for a picture whose fingertip is not at its anchor.
  Vec2 offset;
};

struct HintOptions {
  Seconds delay = 0;
  // For a tap hint that differs from the room's others.
  float rotation = 0;
  std::optional<Pulse> pulse;
};

// A hint repeats until it is hidden or another one replaces it.
class HintHand {
 public:
  HintHand(Node& room, HintHandOptions options);

  void OneWayHandMove(Vec2 from, Vec2 to, const HintOptions& hint = {});
  void HandTapEffect(Vec2 point, const HintOptions& hint = {});
  // Also drops a hint that is still to come.
  void HideHand();
  // Calls `hint` after a while, unless the hand is hidden first.
  void after(Seconds delay, const std::function<void()>& hint);

 private:
  HintHandOptions options_;
  Sprite* sprite_;
};

struct HintArrowOptions {
  std::string image;
  int count = 0;
  Vec2 anchor{0.5f, 0};
  int z = 100;
  float scale = 1;
  float rotation = 0;
};

// Arrow k stands on target k, counted from 0.
class HintArrows {
 public:
  HintArrows(Node& room, const HintArrowOptions& options);

  void ArrowIndication(std::size_t arrow, Vec2 point);
  // An arrow on each target whose tag is not `done_tag`.
  void mark_pending(const Nodes& targets, int done_tag = kDone, Vec2 offset = {});
  // An arrow on each target that has not been rubbed away.
  void mark_showing(const Nodes& targets, Vec2 offset = {});
  void HideArrow(std::size_t arrow);
  void HideAllArrow();
  // For a step whose target is the arrow itself.
  Node* operator[](std::size_t arrow) const { return arrows_.at(arrow); }

 private:
  std::vector<Sprite*> arrows_;
};

// A ring round the spot to work on. It starts hidden; its box can serve as the target.
class HintRing : public Sprite {
 public:
  HintRing(std::string_view image, Vec2 position, const Look& look = {});

  // Keeps it turning, shown or not.
  void turn(Seconds one_turn = 1.5);
  // Shows it at `point`, swelling and shrinking.
  void Round1Indi1(Vec2 point, float scale = 1);
  void HideRound1();
};
