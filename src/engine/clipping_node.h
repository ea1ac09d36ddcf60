#pragma once

#include <memory>

#include "engine/node.h"

namespace engine {

class Mask;

// A shape built up from dots. Thousands cost no more to draw than one.
class DrawNode {
 public:
  DrawNode();
  ~DrawNode();

  // In the space of the ClippingNode that it belongs to.
  void draw_dot(Vec2 centre, float radius);
  // A square dot, `size` wide.
  void draw_point(Vec2 centre, float size);
  void clear();

 private:
  friend class ClippingNode;
  std::unique_ptr<Mask> mask_;
};

// Shows its children only where its stencil has been drawn or, inverted, only where it has not.
class ClippingNode : public Node {
 public:
  DrawNode& stencil() { return stencil_; }
  void set_inverted(bool inverted) { inverted_ = inverted; }

  void begin_clip(Canvas& canvas, const Transform& to_screen) const override;
  void end_clip(Canvas& canvas) const override;

 private:
  DrawNode stencil_;
  bool inverted_ = false;
};

}  // namespace engine
