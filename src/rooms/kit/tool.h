// Something that the player picks up and carries. There are three kinds:
//
//   add_tool({.thumb = "saw_thumb.png", .use = "saw_use.png", .waits_at = {1915, 220}});  // two sprites take turns
//   add_tool({.thumb = "knob.png", .waits_at = {1870, 165}});                             // one sprite, carried itself
//   add_tool({.piece = bread, .use = "bread.png"});      // either of those, for a sprite that is already in the scene
#pragma once

#include "rooms/kit/moves.h"

struct ToolOptions {
  // The picture that waits to be touched.
  std::string thumb;
  // Instead of `thumb`, `waits_at` and `look`.
  Sprite* piece = nullptr;
  // A second sprite that stands in for it while it is held.
  std::string use;
  // Instead of `use`: the one sprite shows this picture while it is held.
  std::string held_image;
  Vec2 waits_at;
  // Where it goes back to, if that is not wherever it was picked up. Such a tool can be caught as it slides in.
  std::optional<Vec2> home;
  Look look;
  Look use_look;
  // Which of several like pieces this is, for the room to read.
  std::size_t index = 0;
};

class Tool {
 public:
  // `way_home` is how `go_home` moves it.
  Tool(Node& parent, const ToolOptions& options, Glide way_home);
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  // Cuts short a way home that is still running.
  void pick_up();
  // Stops it where it is, if it is on its way home. Two ways home at once would add up, and take it off the screen.
  void intercept();
  // Back to its waiting looks, where it is.
  void put_down();
  // For `use` to run: the way home, then `put_down`.
  Action go_home() { return go_home(way_home_); }
  Action go_home(const Glide& glide);

  // Where it waits.
  Vec2 position() const { return thumb->position(); }

  Sprite* const thumb;
  // What follows the finger. The same as `thumb`, unless the tool has two sprites.
  Sprite* const use;
  const std::size_t index;
  Vec2 HomePosition;
  // A piece that has found its place cannot be picked up again.
  bool placed = false;

 private:
  Glide way_home_;
  std::string held_image_;
  std::string waiting_image_;
  bool fixed_home_;
  bool going_home_ = false;
};

using Tools = std::vector<Tool*>;

// The first piece that is not placed yet; null when all are.
Tool* first_unplaced(const Tools& pieces);
Nodes thumbs(const Tools& tools);
