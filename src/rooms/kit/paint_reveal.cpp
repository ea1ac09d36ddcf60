/*
 * Reveals a picture by drawing the finger's strokes into a stencil, and separately counts hidden
 * dots that a probe has met. The two classes share no state, so the caller has to feed both.
 */
#include "rooms/kit/paint_reveal.h"

PaintReveal::PaintReveal(Node& parent, const PaintRevealOptions& options)
    : options_(options), clip_(parent.add<ClippingNode>()), picture_(clip_->add_sprite(options.image, options.at)) {
  clip_->set_z(options.z);
}

void PaintReveal::stroke(const Touch& touch) {
  const Vec2 back = touch.previous_location - touch.location;
  const float length = back.length();
  // A dot on every point of the way, so that a quick stroke leaves no gaps.
  for (int dot = 0; static_cast<float>(dot) < length; ++dot) {
    // The dots run from the new location back towards the previous one: a move of length 3 puts
    // them at 0, 1/3 and 2/3 of the way.
    const Vec2 centre = touch.location + options_.offset + back * (static_cast<float>(dot) / length);
    if (options_.square) {
      clip_->stencil().draw_point(centre, 2 * options_.radius);
    } else {
      clip_->stencil().draw_dot(centre, options_.radius);
    }
  }
}

void PaintReveal::show_all() {
  clip_->stencil().clear();
  // Inverted, an empty stencil hides nothing. A stroke drawn after this would cut a hole in the
  // picture.
  clip_->set_inverted(true);
}

void PaintReveal::show_nothing() {
  clip_->stencil().clear();
  clip_->set_inverted(false);
}

SensorDots::SensorDots(RoomScene& room, const std::vector<Vec2>& points, float scale, std::string_view image)
    : dots_(add_sprites(room, image.empty() ? room.style.marker.image : image, points,
                        {.scale = scale, .visible = false})) {}

int SensorDots::cover(const Node& probe) {
  const int before = covered_;
  for (Sprite* dot : dots_) {
    if (dot->opacity() == kUsed || !overlap(probe, *dot)) continue;
    dot->set_opacity(kUsed);
    ++covered_;
  }
  return covered_ - before;
}
