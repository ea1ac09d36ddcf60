/*
 * Finds where boxes meet, and cuts a convex polygon down to what lies inside lines and boxes. A
 * Polygon starts as a box's four corners, may be moved by a Transform, and each crop() rewrites
 * its corners in place, still in order around the shape.
 */
#include "engine/graphics/polygon.h"

#include <algorithm>

namespace engine {

std::optional<Rect> overlap(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float bottom = std::max(a.y, b.y);
  const Rect both{left, bottom, std::min(a.right(), b.right()) - left, std::min(a.top(), b.top()) - bottom};
  return both.width > 0 && both.height > 0 ? std::optional(both) : std::nullopt;
}

bool encloses(const Rect& outer, const Rect& inner) {
  return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.top()});
}

Polygon::Polygon(const Rect& box)
    : corners_{{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}} {}

void Polygon::transform(const Transform& map) {
  for (Vec2& corner : std::span(corners_).first(count_)) corner = map.apply(corner);
}

void Polygon::crop(const HalfPlane& keep) {
  const auto depth = [&keep](Vec2 p) {
    return (p.x - keep.point.x) * keep.inward.x + (p.y - keep.point.y) * keep.inward.y;
  };
  const auto add = [this](Vec2 corner) {
    if (count_ < corners_.size()) corners_[count_++] = corner;
  };
  const Polygon whole = *this;
  count_ = 0;
  for (std::size_t i = 0; i < whole.count_; ++i) {
    const Vec2 from = whole.corners_[i];
    const Vec2 to = whole.corners_[(i + 1) % whole.count_];
    if (depth(from) >= 0) add(from);
    // The edge crosses the line, so a corner goes where the depth falls to nought: with depths 3
    // and -1 that is 3 / (3 + 1), or 0.75 of the way. An end on the line gives a product of 0, so
    // it is not added twice.
    if (depth(from) * depth(to) < 0) add(from + (to - from) * (depth(from) / (depth(from) - depth(to))));
  }
}

void Polygon::crop(const Rect& keep) {
  crop(HalfPlane{{keep.x, 0}, {1, 0}});
  crop(HalfPlane{{keep.right(), 0}, {-1, 0}});
  crop(HalfPlane{{0, keep.y}, {0, 1}});
  crop(HalfPlane{{0, keep.top()}, {0, -1}});
}

}  // namespace engine
