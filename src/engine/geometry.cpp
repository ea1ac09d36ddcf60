/*
 * Finds the upright box around a mapped box, and the map that undoes another.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace engine {

Rect Transform::apply(const Rect& box) const {
  const Vec2 corner = apply(Vec2{box.x, box.y});
  // The box's two sides are mapped as vectors, and their negative parts move the corner. A quarter
  // turn left takes a 4 by 2 box at the origin to x -2, y 0, 2 wide and 4 high.
  const Vec2 across{a * box.width, b * box.width};
  const Vec2 up{c * box.height, d * box.height};
  return {corner.x + std::min(across.x, 0.F) + std::min(up.x, 0.F),
          corner.y + std::min(across.y, 0.F) + std::min(up.y, 0.F), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const {
  const glm::mat2 linear(a, b, c, d);
  // Turns down NaN, infinite and subnormal determinants as well as zero.
  if (!std::isnormal(glm::determinant(linear))) return std::nullopt;
  const glm::mat2 back = glm::inverse(linear);
  const glm::vec2 origin = back * glm::vec2(-tx, -ty);
  return Transform{back[0].x, back[0].y, back[1].x, back[1].y, origin.x, origin.y};
}

}  // namespace engine
