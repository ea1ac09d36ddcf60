// Rubbing something away, or in. It counts moves, not time or distance, and keeps its progress when the tool is let go.
//
//   OpacityRub wipe_{room, {.spots = stains, .limit = 15, .gain = 0.0816, .clip = {"towel.mp3", 0.5},
//                           .on_cleared = [this](Node& stain) { room.burst.ToolCompleteParticle(stain.position()); }}};
//   .on_move = [this](Tool& towel) { if (wipe_.rub(*towel.use)) { room.finish_drag(); ... } }
#pragma once

#include "rooms/kit/room_scene.h"

struct OpacityRubOptions {
  // Each wears on its own. One may be an unseen HitProxy, with the pictures in `fading` and `appearing`.
  Nodes spots;
  // What one contact does to a spot's opacity. A positive change builds it up, as in welding.
  int change = -1;
  // A spot that reaches this opacity is cleared: it jumps to 0, or to 255.
  int limit = 0;
  // What one contact adds to the room's progress bar.
  double gain = 0;
  // The work is done when every spot is cleared, or when the bar reaches this.
  std::optional<float> done_at;
  // These lose and gain 1 of opacity with every contact.
  Nodes fading;
  Nodes appearing;
  // The room's work sound while there is contact.
  WorkClip clip;
  // Both are offered the spot and its index.
  Handler<Node&, std::size_t> on_contact;
  Handler<Node&, std::size_t> on_cleared;
  // If not, the end of the work leaves the bar where it is and lets the clip play out.
  bool rounds_off = true;
};

// Its progress is all in the nodes and the bar, so a step's `on_move` can simply keep a copy.
class OpacityRub {
 public:
  OpacityRub(RoomScene& room, OpacityRubOptions options) : room_(room), options_(std::move(options)) {}

  // One move of the tool or its tip. Returns whether the work is done; if so every opacity has its last value, the bar
  // is full and the work sound has stopped.
  bool rub(const Node& probe) const;

 private:
  int cleared_opacity() const { return options_.change < 0 ? 0 : kOpaque; }
  void wear(std::size_t index) const;
  bool done() const;
  void finish() const;

  RoomScene& room_;
  OpacityRubOptions options_;
};
