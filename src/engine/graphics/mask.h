// What a DrawNode has drawn, as a map of coverage, so that its cost does not grow with the number of dots.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/graphics/gl.h"

namespace engine {

class Mask {
 public:
  // What it can hold, at a pixel a point. Dots are cut off at its edge, which is well off the screen.
  static constexpr Rect kArea{-128, -128, 1280, 1024};

  struct Dot {
    Vec2 centre;
    float radius = 0;
    bool square = false;
  };

  // Only notes it down: it is painted when the mask is next used, which without a renderer is never.
  void add(const Dot& dot) {
    if (gl::running()) fresh_.push_back(dot);
  }
  void clear();
  bool empty() const { return fresh_.empty() && coverage_.empty(); }
  // Brings its alpha texture up to date, and binds it. The bottom row comes first.
  void bind();

 private:
  struct Rows {
    int first = 0;
    int end = 0;
  };

  Rows paint(const Dot& dot);

  std::vector<Dot> fresh_;
  std::vector<std::uint8_t> coverage_;
  gl::TextureObject object_;
};

}  // namespace engine
