/*
 * Keeps a tool's waiting sprite, held sprite and home in step. `pick_up` changes to the held
 * looks, and `go_home` moves the held sprite to HomePosition and then has `put_down` change back.
 * `going_home_` marks the time between, so that a new touch can cut the move short.
 */
#include "rooms/kit/tool.h"

#include <algorithm>
#include <utility>

Tool::Tool(Node& parent, const ToolOptions& options, Glide way_home)
    : thumb(options.piece ? options.piece : parent.add_sprite(options.thumb, options.waits_at, options.look)),
      use(options.use.empty() ? thumb : parent.add_sprite(options.use, kParkPoint, options.use_look)),
      index(options.index),
      HomePosition(options.home.value_or(thumb->position())),
      way_home_(std::move(way_home)),
      held_image_(options.held_image),
      fixed_home_(options.home.has_value()) {
  if (use != thumb) use->set_visible(false);
  // So that the pick-up does not stutter.
  if (!held_image_.empty()) preload_image(held_image_);
}

void Tool::pick_up() {
  // Caught on its way, the tool keeps its old HomePosition, as a lone sprite is in mid-air now.
  // `put_down` must come first, or the held picture would be saved below as the waiting one.
  if (std::exchange(going_home_, false)) {
    use->stop_actions();
    put_down();
  } else if (fixed_home_) {
    thumb->stop_actions();
    if (use != thumb) thumb->set_position(HomePosition);
  } else {
    HomePosition = thumb->position();
  }
  if (use != thumb) {
    thumb->set_visible(false);
    use->set_position(HomePosition);
    use->set_visible(true);
  }
  if (!held_image_.empty()) {
    waiting_image_ = use->image();
    use->set_image(held_image_);
  }
}

void Tool::intercept() {
  if (std::exchange(going_home_, false)) use->stop_actions();
}

void Tool::put_down() {
  going_home_ = false;
  // Hide before show: with one sprite both lines act on it, and the other order would leave it
  // invisible.
  use->set_visible(false);
  thumb->set_visible(true);
  if (!waiting_image_.empty()) use->set_image(std::exchange(waiting_image_, {}));
}

Action Tool::go_home(const Glide& glide) {
  // Reads HomePosition only when the move starts, so a later change to it still counts.
  const Action travel = later([this, glide] {
    going_home_ = true;
    return glide.to(HomePosition);
  });
  return sequence(travel, [this] { put_down(); });
}

Tool* first_unplaced(const Tools& pieces) {
  const auto found = std::ranges::find(pieces, false, &Tool::placed);
  return found == pieces.end() ? nullptr : *found;
}

Nodes thumbs(const Tools& tools) {
  Nodes nodes;
  for (const Tool* tool : tools) nodes.push_back(tool->thumb);
  return nodes;
}
