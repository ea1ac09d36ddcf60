// Broken wires or springs, each mended by touching both of its unseen ends in one stroke.
//
//   room.await_touch({.step = Step::Wires,
//                     .began = [this] { return ends_.touched(); },
//                     .moved = [this] {
//                       room.TipMarker->set_position(room.TouchPoint());
//                       if (const auto wire = ends_.sweep(*room.TipMarker)) join(*wire);
//                     },
//                     .released = [this] { ends_.end_stroke(); }});
#pragma once

#include <array>

#include "rooms/kit/room_scene.h"

class EndPairs {
 public:
  using Ends = std::array<Vec2, 2>;

  // Each end is a copy of the room's marker.
  EndPairs(RoomScene& room, const std::vector<Ends>& pairs, float scale = 1);

  // Whether the finger is on any end, joined or not.
  bool touched() const;
  // Marks the ends under `probe`, and tells `on_mark` the pair of each. Returns the pair that this has joined, which
  // also ends the stroke.
  std::optional<std::size_t> sweep(const Node& probe, const Handler<std::size_t>& on_mark = {});
  // Frees the ends that were touched without their partner.
  void end_stroke();

  // For the hint; nothing when all are joined.
  std::optional<Ends> first_broken() const;

 private:
  RoomScene& room_;
  std::vector<std::array<Sprite*, 2>> pairs_;
};
