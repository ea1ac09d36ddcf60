#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& box) const {
  const Vec2 corner = apply(Vec2{box.x, box.y});
  const Vec2 across{a * box.width, b * box.width};
  const Vec2 up{c * box.height, d * box.height};
  return {corner.x + std::min(across.x, 0.F) + std::min(up.x, 0.F),
          corner.y + std::min(across.y, 0.F) + std::min(up.y, 0.F), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const {
  const float determinant = a * d - b * c;
  if (!std::isnormal(determinant)) return std::nullopt;
  Transform inverse{d / determinant, -b / determinant, -c / determinant, a / determinant};
  const Vec2 origin = inverse.apply(Vec2{-tx, -ty});
  inverse.tx = origin.x;
  inverse.ty = origin.y;
  return inverse;
}

}  // namespace engine
