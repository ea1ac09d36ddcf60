// Pictures in main memory, made ready for the GL. Safe on any thread.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// As the baker makes them.
inline constexpr float kPixelsPerPoint = 2;

// The painted part of a picture. Empty if there is none.
struct Image {
  int width = 0;
  int height = 0;
  // Premultiplied RGBA bytes, top row first.
  std::vector<std::uint32_t> pixels;
  // Where the pixels lie in the whole picture, in points from its bottom-left corner.
  Rect area;
  bool opaque = false;
};

// The least side for an Image of this many pixels. A software GL stops for a frame or two to compile a new shader when
// it first meets a texture with a side that is a power of two, so none has.
constexpr int padded_side(int pixels) {
  return std::has_single_bit(static_cast<unsigned>(pixels)) ? std::max(pixels + 1, 3) : pixels;
}

// One colour all over.
Image plain_image(std::uint32_t pixel, const Rect& area);

// A picture's size in points, from its header alone. Logs a file that is missing or is no picture.
std::optional<Size> measure_picture(std::string_view name);

struct Shrink {
  // To one pixel a point.
  bool halve = false;
  // And further, if a side would be as long as this.
  int longest_side = 0;
};

// Logs a broken file, and yields an empty image for it.
Image decode_picture(std::string_view name, Shrink shrink);

}  // namespace engine
