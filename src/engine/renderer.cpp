#include "engine/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/graphics/canvas.h"
#include "engine/graphics/mask.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/texture.h"
#include "engine/node.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

// One see-through picture over the whole screen, at a pixel a point.
class Floor : public Node {
 public:
  void draw(Canvas& canvas, const Transform& to_screen) const override {
    canvas.draw({&texture_, kWholeScreen, to_screen});
  }

 private:
  static Image grey(Shrink /*unused*/) {
    Image image{static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height), {}, kWholeScreen};
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0x80404040);
    return image;
  }

  mutable Texture texture_{kDesignSize, grey};
};

// One of each way to draw. A GL may put off compiling a shader until it is first used, and this is the time to wait.
class Rehearsal : public Node {
 public:
  void draw(Canvas& canvas, const Transform& to_screen) const override {
    canvas.draw({&texture_, kPatch, to_screen});
    canvas.draw({&texture_, kPatch, to_screen, faded(kWhite, 128)});
    mask_.add({kPatch.centre(), 1});
    canvas.push_clip(mask_, to_screen, false);
    canvas.draw({&texture_, kPatch, to_screen});
    canvas.pop_clip();
  }

 private:
  static constexpr Rect kPatch{0, 0, 16, 16};

  mutable Texture texture_{{kPatch.width, kPatch.height}, [](Shrink) { return plain_image(0xff000000, kPatch); }};
  mutable Mask mask_;
};

struct Session {
  void paint(const Node& root, Size frame) {
    canvas.record(root);
    painter.paint(canvas, frame);
  }

  Canvas canvas;
  Painter painter;
  Floor floor;
};

std::unique_ptr<Session> session;

}  // namespace

bool Bitmap::save_png(const std::string& path) const {
  // SDL only reads the pixels, but has no way to say so.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                            width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

namespace renderer {

bool start() {
  session = std::make_unique<Session>();
  if (!session->painter.usable()) {
    session.reset();
    return false;
  }
  gl::context_made();
  // A new context's viewport is its window.
  std::array<float, 4> viewport{};
  glGetFloatv(GL_VIEWPORT, viewport.data());
  const Size frame{viewport[2], viewport[3]};
  textures::start(frame);
  session->paint(Rehearsal(), frame);
  return true;
}

void stop() {
  textures::stop();
  session.reset();
  gl::context_lost();
}

void draw(const Node& root, Size frame) {
  if (!session) return;
  textures::fit_to(frame);
  textures::work_ahead();
  session->paint(root, frame);
}

int draw_calls() { return session ? session->painter.draw_calls() : 0; }

void draw_floor(Size frame) {
  if (session) session->paint(session->floor, frame);
}

void finish() {
  if (session) glFinish();
}

bool decoding() { return textures::decoding(); }

Bitmap read_pixels(Size frame) {
  if (!session) return {};
  Bitmap bitmap{static_cast<int>(frame.width), static_cast<int>(frame.height)};
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(bitmap.width) * kBytesPerPixel;
  bitmap.pixels.resize(row * bitmap.height);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // The GL gives the bottom row first.
  for (int y = 0; y < bitmap.height / 2; ++y) {
    const auto upper = bitmap.pixels.begin() + y * row;
    std::swap_ranges(upper, upper + row, bitmap.pixels.end() - (y + 1) * row);
  }
  return bitmap;
}

}  // namespace renderer

}  // namespace engine
