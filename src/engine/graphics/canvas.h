// What nodes draw on. It only lists what they ask for; the renderer then decides how much of that needs painting.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/graphics/polygon.h"

namespace engine {

class Mask;
class Node;
class Texture;

inline constexpr Rect kWholeScreen{0, 0, kDesignSize.width, kDesignSize.height};

constexpr Transform translation(Vec2 by) { return {.tx = by.x, .ty = by.y}; }
// The colour with its alpha scaled by an opacity from 0 to 255.
constexpr Color faded(Color color, int opacity) {
  color.a = static_cast<std::uint8_t>(color.a * opacity / 255);
  return color;
}

// A part of a picture, put on the screen.
struct Stamp {
  Texture* texture = nullptr;
  // In points from the picture's bottom-left corner, as are `cut` and what `to_screen` maps.
  Rect part;
  Transform to_screen;
  // Multiplies the picture.
  Color tint;
  // Adds light, and hides nothing.
  bool additive = false;
  std::optional<HalfPlane> cut;
};

// Where stamps may show.
struct Clip {
  Rect box = kWholeScreen;
  Mask* mask = nullptr;
  Transform screen_to_mask;
  bool inverted = false;
};

class Canvas {
 public:
  struct Entry {
    Stamp stamp;
    int global_z = 0;
    std::size_t clip = 0;
  };

  // For nodes.

  void draw(const Stamp& stamp);
  // Each holds until the matching pop_clip(). Boxes add up; of two masks, the inner one counts.
  void push_clip(const Rect& screen_box);
  void push_clip(Mask& mask, const Transform& to_screen, bool inverted);
  void pop_clip() { open_clips_.pop_back(); }

  // For the renderer.

  // Starts afresh, and has every visible node of the tree draw itself.
  void record(const Node& root);
  // Back to front, without what is clear or off the screen.
  std::span<const Entry> entries() const { return entries_; }
  const Clip& clip_of(const Entry& entry) const { return clips_[entry.clip]; }

 private:
  void visit(const Node& node, const Transform& parent_to_screen);
  const Clip& clip() const { return clips_[open_clips_.back()]; }
  void open(const Clip& clip);

  std::vector<Entry> entries_;
  std::vector<Clip> clips_;
  std::vector<std::size_t> open_clips_;
  int global_z_ = 0;
};

}  // namespace engine
