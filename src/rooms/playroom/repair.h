// What the play room's five repairs have in common: the two hands that carry the tools, the ring, and the hints.
#pragma once

#include "rooms/kit/snapping_close_up.h"
#include "rooms/playroom/steps.h"

namespace playroom {

// The helping hands at the bottom corners, and the ring that marks a nut or a screw.
struct Helpers {
  explicit Helpers(StepScene& room);

  ToolTray* left;
  ToolTray* right;
  HintRing* ring;
};

// A point for a hint: a node's place as it is when the hint starts, and an offset from it; or a fixed point.
struct Place {
  Place(Vec2 point) : offset(point) {}
  Place(const Node* node, Vec2 offset = {}) : node(node), offset(offset) {}

  Vec2 at() const { return node ? node->position() + offset : offset; }

  const Node* node = nullptr;
  Vec2 offset;
};

class Repair : public SnappingCloseUp {
 public:
  // At the tap on the object's indicator.
  virtual void start() = 0;

 protected:
  // `room_sprite` is the object as the room shows it.
  Repair(RoomView& room, std::string_view background, Sprite* room_sprite, const Helpers& helpers);

  std::function<void()> move_hint(Place from, Place to) const;
  // The same, with the ring pulsing on a node first.
  std::function<void()> ring_hint(const Node* ringed, Place from, Place to) const;
  std::function<void()> tap_hint(Place point) const;
  // Gone from the ring's place, as the tool gets to work.
  Action hide_ring() const;

  // The object in the room takes its repaired look.
  Action mend(std::string image) const { return with_node_of(room_sprite_, change_image(std::move(image))); }

  // Two turns of a screwdriver held as "scre_driver_use_1fitqev.png": 1 s.
  static Action turn_screwdriver();
  // A line of a script that runs `action` on another node.
  static Action with_node_of(Node* node, Action action);

  Sprite* const room_sprite_;
  ToolTray* const left_;
  ToolTray* const right_;
  HintRing* const ring_;
};

// "Gen_Par.plist" at a point, as a line of a script.
inline Burst burst(float scale, Seconds delay) { return {.scale = scale, .delay = delay}; }

}  // namespace playroom
