/*
 * Builds the shared hands and ring, and supplies the hints and script lines from which the toys'
 * repairs are put together. The hint functions return callables instead of acting at once, so a
 * repair can store them in its steps for later. Repair copies the pointers out of Helpers, so the
 * close-ups share the same trays and ring.
 */
#include "rooms/playroom/repair.h"

#include "rooms/kit/styles.h"

namespace playroom {

Helpers::Helpers(StepScene& room)
    : left(room.add<ToolTray>(
          ToolTrayOptions{.image = "hand_toolfitqev.png", .rests_at = {50.11f, 100.222f}, .away = {-1000, 0}})),
      right(room.add<ToolTray>(right_hand_tray())),
      ring(room.add<HintRing>("Leg_round-indicator.png", kParkPoint, Look{.z = 100})) {
  left->set_z(5);
  right->set_z(5);
}

Repair::Repair(RoomView& room, std::string_view background, Sprite* room_sprite, const Helpers& helpers)
    : SnappingCloseUp(room, background),
      room_sprite_(room_sprite),
      left_(helpers.left),
      right_(helpers.right),
      ring_(helpers.ring) {}

// The places are captured by value but resolved by at() when the hint runs, so a hint from right_
// with the offset {0, 40} starts 40 above wherever the tray is then.
std::function<void()> Repair::move_hint(Place from, Place to) const {
  return [this, from, to] { room_.hand.OneWayHandMove(from.at(), to.at()); };
}

std::function<void()> Repair::ring_hint(const Node* ringed, Place from, Place to) const {
  return [this, ringed, from, to] {
    ring_->Round1Indi1(ringed->position());
    room_.hand.OneWayHandMove(from.at(), to.at());
  };
}

std::function<void()> Repair::tap_hint(Place point) const {
  return [this, point] { room_.hand.HandTapEffect(point.at()); };
}

Action Repair::hide_ring() const {
  return [ring = ring_] { ring->HideRound1(); };
}

Action Repair::turn_screwdriver() {
  return animate({"scre_driver_use_1fitqev.png", "scre_driver_use_2fitqev.png", "scre_driver_use_1fitqev.png",
                  "scre_driver_use_2fitqev.png"},
                 0.25);
}

Action Repair::with_node_of(Node* node, Action action) {
  return [node, action] { node->run(action); };
}

}  // namespace playroom
