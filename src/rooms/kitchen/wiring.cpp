/*
 * Lets the finger join three broken wires, one stroke for each. A touch on a wire's end starts the
 * stroke, each move carries the TipMarker and the spark along and sweeps the ends, and a join or a
 * release ends it. With no broken wire left, the room goes on to Come::CoverBack.
 */
#include "rooms/kitchen/wiring.h"

namespace kitchen {

Wiring::Wiring(RoomView& room, CloseUp& close_up)
    : room_(room), ends_(room, {{{{405, 408}, {505, 414}}}, {{{406, 303}, {504, 312}}}, {{{412, 208}, {519, 211}}}}) {
  close_up.add_sprite("FKM_cable.png", {671, 322});
  wires_ = close_up.add_sprites("FKM_HalfWire_%d.png", {{528, 410}, {532, 310}, {532, 212}});
  spark_ = add_particles(room, "Wire_Spark_V4.plist", kParkPoint, {.visible = false});
}

void Wiring::await_strokes() {
  const auto hint = [this] {
    if (const auto ends = ends_.first_broken()) HandMethod(room_, ends->front(), ends->back());
  };
  room_.await_touch({.step = Step::Wires,
                     .hint = hint,
                     .began = [this] { return start_stroke(); },
                     .moved = [this] { stroke(); },
                     .released = [this] { WireReset(); }});
}

bool Wiring::start_stroke() {
  // A touch away from the ends is refused before any sound or spark has started, so there is
  // nothing to undo.
  if (!ends_.touched()) return false;
  room_.Tap_Sound();
  follow_finger();
  spark_->set_visible(true);
  room_.work_sound.loop("electric23.mp3");
  return true;
}

void Wiring::follow_finger() {
  room_.TipMarker->set_position(room_.TouchPoint());
  spark_->set_position(room_.TouchPoint());
}

void Wiring::stroke() {
  // The marker has to be at the finger before the sweep, which tests the marker.
  follow_finger();
  const auto joined = ends_.sweep(*room_.TipMarker);
  if (!joined) return;
  audio::play("cable_repair.mp3");
  // The pairs in ends_ and the sprites in wires_ share one order, top wire first. The pictures
  // count from 1, so index 0 takes FKM_FullWire_1.png.
  wires_[*joined]->set_image(numbered("FKM_FullWire_%d.png", static_cast<int>(*joined) + 1));
  WireReset();
}

// Ends the stroke, whether it has joined a wire or not: the next wire needs a new touch.
void Wiring::WireReset() {
  spark_->set_visible(false);
  room_.work_sound.stop();
  ends_.end_stroke();
  if (ends_.first_broken()) {
    room_.await_again();
  } else {
    room_.finish_drag();
    room_.burst.ToolCompleteParticle({475, 317});
    room_.after(1, room_.come(Come::CoverBack));
  }
}

}  // namespace kitchen
