// A picture on its way from a file to the GL, and the cache that shares it among nodes.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/graphics/gl.h"
#include "engine/graphics/image.h"

namespace engine {

class PendingImage;

class Texture {
 public:
  // Called on any thread, and again if the window outgrows the result.
  using Source = std::function<Image(Shrink)>;

  Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

  // In points, clear margins included.
  Size size() const { return size_; }

  // Has it decoded in the background, if the decoder has room and the picture is not yet as sharp as the window needs.
  void request();
  // Puts it at the head of the queue, if it cannot be drawn yet and has not been put there already.
  void hurry();
  bool uploaded() const { return object_.exists(); }
  // Makes it ready to draw, however long that takes.
  void wait();
  // Hands a newly decoded image to the GL, if there is one, and returns its size in bytes.
  std::size_t upload_if_decoded();
  bool decoding() const;

  // These hold after wait().

  // The part that has paint on it; of no size if the picture is clear or broken.
  const Rect& area() const { return area_; }
  // Nothing shows through that part.
  bool opaque() const { return opaque_; }
  void bind() const { object_.bind(); }

 private:
  bool should_halve() const;
  void begin_decoding();
  std::size_t upload();

  Size size_;
  Source source_;
  std::shared_ptr<PendingImage> pending_;
  bool halved_ = false;
  bool hurried_ = false;

  gl::TextureObject object_;
  Rect area_;
  bool opaque_ = false;
};

namespace textures {

// Null for a missing or broken file, which is logged. With a renderer, it is decoded in the background.
std::shared_ptr<Texture> load(std::string_view name);
// Puts them at the head of the queue, the largest first, since it takes the longest.
void hurry(std::vector<Texture*> pictures);
// Drops those that no node holds.
void purge();
// The same when one scene has replaced another, but spares those asked for since the last time: the new scene has
// preloaded them.
void retire_old();

// For the renderer.

// `frame` is the window's size in pixels.
void start(Size frame);
void stop();
// Large pictures are kept at half their baked size while the window is too small to show more.
void fit_to(Size frame);
// One frame's share of getting ready the pictures that do not show yet, and of sharpening those that the window has
// outgrown.
void work_ahead();
bool decoding();

}  // namespace textures

}  // namespace engine
