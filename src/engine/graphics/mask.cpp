/*
 * Paints dots into a map of coverage in main memory and keeps an alpha texture in step with it.
 * Dots wait in a list until the mask is bound, which paints them and sends only the span of rows
 * they touched. The map survives the loss of the GL context, so a new context is given all of it.
 */
#include "engine/graphics/mask.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

constexpr int kWidth = static_cast<int>(Mask::kArea.width);
constexpr int kHeight = static_cast<int>(Mask::kArea.height);

// The outermost pixels stay clear, because the GL repeats them for everything beyond.
int pixel_within(float at, int count) { return static_cast<int>(std::clamp(at, 1.0f, static_cast<float>(count - 1))); }

}  // namespace

void Mask::clear() {
  fresh_.clear();
  coverage_.clear();
}

void Mask::bind() {
  // Must be asked before the resize, which fills an emptied map with zeros and leaves any other as
  // it is.
  const bool anew = coverage_.empty() || !object_.exists();
  coverage_.resize(static_cast<std::size_t>(kWidth) * kHeight);
  // An empty span, so with no new dots nothing is sent.
  Rows changed{kHeight, 0};
  for (const Dot& dot : fresh_) {
    const Rows rows = paint(dot);
    changed = {std::min(changed.first, rows.first), std::max(changed.end, rows.end)};
  }
  fresh_.clear();

  if (anew) {
    object_.fill(GL_ALPHA, kWidth, kHeight, coverage_.data());
    return;
  }
  object_.bind();
  if (changed.first < changed.end) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changed.first, kWidth, changed.end - changed.first, GL_ALPHA, GL_UNSIGNED_BYTE,
                    &coverage_[static_cast<std::size_t>(changed.first) * kWidth]);
  }
}

Mask::Rows Mask::paint(const Dot& dot) {
  const Vec2 centre = dot.centre - Vec2{kArea.x, kArea.y};
  // The soft edge reaches half a pixel past the radius; the rest makes up for ends that are
  // rounded down and exclusive.
  const float reach = dot.radius + 1;
  const Rows rows{pixel_within(centre.y - reach, kHeight), pixel_within(centre.y + reach, kHeight)};
  const int left = pixel_within(centre.x - reach, kWidth);
  const int right = pixel_within(centre.x + reach, kWidth);

  for (int y = rows.first; y < rows.end; ++y) {
    const std::span row = std::span(coverage_).subspan(static_cast<std::size_t>(y) * kWidth, kWidth);
    const float dy = std::abs(static_cast<float>(y) + 0.5f - centre.y);
    for (int x = left; x < right; ++x) {
      if (row[x] == 255) continue;  // As most are, along a stroke.
      const float dx = std::abs(static_cast<float>(x) + 0.5f - centre.x);
      const float distance = dot.square ? std::max(dx, dy) : std::sqrt(dx * dx + dy * dy);
      // Fades over one pixel: at radius 2, a distance of 1.5 gives 1, 2 gives 0.5, stored as 127,
      // and 2.5 gives 0.
      const float share = std::clamp(dot.radius + 0.5f - distance, 0.0f, 1.0f);
      // Taking the greater value keeps a dot's soft edge from wearing away what an earlier one
      // painted.
      row[x] = std::max(row[x], static_cast<std::uint8_t>(share * 255));
    }
  }
  return rows;
}

}  // namespace engine
