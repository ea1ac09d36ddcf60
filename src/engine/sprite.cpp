/*
 * Shows a whole texture as a node, and offers the helpers that load, swap and purge such pictures.
 * set_image() changes name, texture and size together, and stamp() turns them into what draw()
 * hands to the canvas.
 */
#include "engine/sprite.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/texture.h"

namespace engine {

Sprite::Sprite(std::string_view image) {
  set_anchor({0.5f, 0.5f});
  set_image(image);
}

void Sprite::set_image(std::string_view image) {
  image_ = image;
  texture_ = image_.empty() ? nullptr : textures::load(image_);
  set_size(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(Canvas& canvas, const Transform& to_screen) const { canvas.draw(stamp(to_screen)); }

void Sprite::add_pictures(std::vector<Texture*>& pictures) const {
  if (texture_) pictures.push_back(texture_.get());
}

Stamp Sprite::stamp(const Transform& to_screen) const {
  if (!texture_) return {};
  const Size whole = texture_->size();
  // Sends x to width - x: in a picture 100 wide, 10 lands on 90, so it stays within its box.
  const Transform mirror = flipped_x_ ? Transform{.a = -1, .tx = whole.width} : Transform{};
  return {texture_.get(), {0, 0, whole.width, whole.height}, to_screen * mirror, faded(color(), opacity())};
}

void preload_image(std::string_view image) {
  if (!image.empty()) textures::load(image);
}

void purge_textures() { textures::purge(); }

Sprite* Node::add_sprite(std::string_view image, Vec2 position, const Look& look) {
  auto sprite = std::make_unique<Sprite>(image);
  sprite->set_position(position);
  sprite->set(look);
  return adopt(std::move(sprite));
}

Action animate(std::vector<std::string> images, Seconds frame_time) {
  std::vector<Action> frames;
  for (std::string& image : images) {
    // Loaded while the action is being built, and before the name is moved into the frame below.
    // On a node that is not a Sprite, the frames only wait.
    preload_image(image);
    frames.push_back(with_node([image = std::move(image)](Node& node) {
      if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->set_image(image);
    }));
    frames.push_back(wait(frame_time));
  }
  return sequence(std::move(frames));
}

}  // namespace engine
