/*
 * Walks a tree of nodes and lists the stamps they draw, each with its global z and the index of
 * the clip then in force. Clips stay listed for the whole recording, because entries refer to them
 * by index, while a separate stack tells which are open.
 */
#include "engine/graphics/canvas.h"

#include <algorithm>

#include "engine/graphics/mask.h"
#include "engine/node.h"

namespace engine {

void Canvas::draw(const Stamp& stamp) {
  if (stamp.tint.a == 0 || !overlap(stamp.to_screen.apply(stamp.part), clip().box)) return;
  entries_.push_back({stamp, global_z_, open_clips_.back()});
}

void Canvas::push_clip(const Rect& screen_box) {
  Clip inner = clip();
  inner.box = overlap(inner.box, screen_box).value_or(Rect{});
  open(inner);
}

void Canvas::push_clip(Mask& mask, const Transform& to_screen, bool inverted) {
  Clip inner = clip();
  // An empty or flattened stencil shows nothing; inverted, it leaves the outer clip as it was,
  // mask included.
  if (const std::optional<Transform> to_mask = to_screen.inverse(); to_mask && !mask.empty()) {
    inner = {inner.box, &mask, *to_mask, inverted};
  } else if (!inverted) {
    inner.box = {};
  }
  open(inner);
}

void Canvas::open(const Clip& clip) {
  open_clips_.push_back(clips_.size());
  clips_.push_back(clip);
}

void Canvas::record(const Node& root) {
  entries_.clear();
  clips_.clear();
  open({});
  visit(root, {});
  pop_clip();
  // The sort is stable, so stamps of equal global z keep the order of the walk.
  if (!std::ranges::is_sorted(entries_, {}, &Entry::global_z)) std::ranges::stable_sort(entries_, {}, &Entry::global_z);
}

void Canvas::visit(const Node& node, const Transform& parent_to_screen) {
  if (!node.visible() || node.scale().x == 0 || node.scale().y == 0) return;
  const Transform to_screen = parent_to_screen * node.to_parent_transform();
  node.begin_clip(*this, to_screen);
  auto child = node.children().begin();
  const auto end = node.children().end();
  // Children of negative z go behind their parent. The loop stops at the first other child, so it
  // relies on children being in order of z.
  for (; child != end && (*child)->z() < 0; ++child) visit(**child, to_screen);
  // Set only now, because the children just visited left their own value here.
  global_z_ = node.global_z();
  node.draw(*this, to_screen);
  for (; child != end; ++child) visit(**child, to_screen);
  node.end_clip(*this);
}

}  // namespace engine
