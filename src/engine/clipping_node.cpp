/*
 * Gathers dots in a mask, which the canvas then holds as a clip between begin_clip() and
 * end_clip().
 */
#include "engine/clipping_node.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/mask.h"

namespace engine {

DrawNode::DrawNode() : mask_(std::make_unique<Mask>()) {}

// Defined here because deleting the mask needs the whole Mask type, which the header only
// declares.
DrawNode::~DrawNode() = default;

void DrawNode::draw_dot(Vec2 centre, float radius) { mask_->add({centre, radius}); }

void DrawNode::draw_point(Vec2 centre, float size) {
  mask_->add({.centre = centre, .radius = size / 2, .square = true});
}

void DrawNode::clear() { mask_->clear(); }

void ClippingNode::begin_clip(Canvas& canvas, const Transform& to_screen) const {
  canvas.push_clip(*stencil_.mask_, to_screen, inverted_);
}

void ClippingNode::end_clip(Canvas& canvas) const { canvas.pop_clip(); }

}  // namespace engine
