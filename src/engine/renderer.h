// Draws a tree of nodes with OpenGL ES 2. For the engine's view and for tools; game code has no need of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

// RGBA, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool save_png(const std::string& path) const;
};

namespace renderer {

// Once a GL context is current. Until then, and after stop(), pictures are measured but never decoded.
bool start();
void stop();
// Fills a frame of this many pixels with the design frame.
void draw(const Node& root, Size frame);
// How many GL draw calls the last frame took.
int draw_calls();
// The least that a frame can cost: a clear and one blended quad over the whole of it.
void draw_floor(Size frame);
// Waits until the GL has drawn all that it was given.
void finish();
// Whether pictures are being decoded in the background.
bool decoding();
Bitmap read_pixels(Size frame);

}  // namespace renderer

}  // namespace engine
