// The convex shapes that pictures are cropped to.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "engine/geometry.h"

namespace engine {

// All that lies on the side of a line that `inward` points to.
struct HalfPlane {
  Vec2 point;
  Vec2 inward;
};

// Nothing, unless they share some area.
std::optional<Rect> overlap(const Rect& a, const Rect& b);
bool encloses(const Rect& outer, const Rect& inner);

class Polygon {
 public:
  explicit Polygon(const Rect& box);

  std::span<const Vec2> corners() const { return std::span(corners_).first(count_); }
  void transform(const Transform& map);
  void crop(const HalfPlane& keep);
  void crop(const Rect& keep);

 private:
  // Each cut adds a corner at most: enough for a box cut by one line and one box.
  std::array<Vec2, 9> corners_;
  std::size_t count_ = 4;
};

}  // namespace engine
