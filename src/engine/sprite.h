#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

class Texture;
struct Stamp;

// A picture from the asset folder, anchored at its centre. A missing one is logged, and has no size.
class Sprite : public Node {
 public:
  explicit Sprite(std::string_view image = {});

  const std::string& image() const { return image_; }
  // Changes the size too, and nothing else.
  void set_image(std::string_view image);
  // Mirrors the picture within its box; the box and the children stay.
  void set_flipped_x(bool flipped) { flipped_x_ = flipped; }

  void draw(Canvas& canvas, const Transform& to_screen) const override;
  void add_pictures(std::vector<Texture*>& pictures) const override;

 protected:
  // The whole picture, as it is drawn.
  Stamp stamp(const Transform& to_screen) const;

 private:
  std::string image_;
  std::shared_ptr<Texture> texture_;
  bool flipped_x_ = false;
};

// Gets a picture ready that a sprite will change to, so that the change does not stutter.
void preload_image(std::string_view image);
// Forgets the pictures that no node is using.
void purge_textures();

}  // namespace engine
