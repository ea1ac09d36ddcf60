// Pictures in main memory, made ready for the GL. Safe on any thread.
#pragma once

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

// A picture's size in points, from its header alone. Logs a file that is missing or is no picture.
std::optional<Size> measure_picture(std::string_view name);

struct Shrink {
  // To one pixel a point.
  bool halve = false;
  // And further, if a side would be longer than this.
  int longest_side = 0;
};

// Logs a broken file, and yields an empty image for it.
Image decode_picture(std::string_view name, Shrink shrink);

}  // namespace engine
