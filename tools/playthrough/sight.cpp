/*
 * Finds sprites by walking the running scene's tree afresh on each call, so no result is
 * remembered here. A single walk feeds both the full list and the search for one picture, and the
 * search then filters by tag, opacity, actions and visibility. With no running scene the walk
 * visits nothing, and callers get an empty list or null.
 */
#include "playthrough/sight.h"

#include <algorithm>

namespace playthrough {
namespace {

// Relies on children being sorted by z. With children at -2, -1, 0 and 3, the first two come
// before the node itself and the others after it.
template <class Visit>
void visit_tree(const Node& node, const Visit& visit) {
  const auto& children = node.children();
  auto child = children.begin();
  for (; child != children.end() && (*child)->z() < 0; ++child) visit_tree(**child, visit);
  visit(node);
  for (; child != children.end(); ++child) visit_tree(**child, visit);
}

template <class Visit>
void visit_sprites(const Visit& visit) {
  if (director().running_scene() == nullptr) return;
  visit_tree(*director().running_scene(), [&](const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) visit(*sprite);
  });
}

// An unset tag or opacity falls back to the sprite's own value, which equals itself and so passes.
bool matches(const Sprite& sprite, const Which& which) {
  return which.tag.value_or(sprite.tag()) == sprite.tag() &&
         which.opacity.value_or(sprite.opacity()) == sprite.opacity() &&
         (!which.still || sprite.running_actions() == 0) && (which.unseen || in_sight(sprite));
}

}  // namespace

std::string scene_name() { return director().running_scene() != nullptr ? director().running_scene()->name() : ""; }

std::vector<const Sprite*> all_sprites() {
  std::vector<const Sprite*> sprites;
  visit_sprites([&](const Sprite& sprite) {
    if (!sprite.image().empty()) sprites.push_back(&sprite);
  });
  // Must be stable: sprites with equal global z keep their tree order, which is their drawing
  // order.
  std::ranges::stable_sort(sprites, {}, &Node::global_z);
  return sprites;
}

bool in_sight(const Node& node) {
  if (!node.shown() || node.opacity() == 0) return false;
  const Rect box = node.screen_box();
  return node.to_screen_transform().inverse() &&
         Rect{0, 0, kDesignSize.width, kDesignSize.height}.contains(box.centre());
}

const Sprite* find(std::string_view image, const Which& which) {
  // Without a near point each distance is 0, and the strict comparison below keeps the first
  // match. The scene is not null here, since this runs only during a walk.
  const auto distance = [&](const Sprite& sprite) {
    return which.near ? (sprite.screen_box().centre() - director().running_scene()->to_screen(*which.near)).length()
                      : 0;
  };
  const Sprite* best = nullptr;
  visit_sprites([&](const Sprite& sprite) {
    if (sprite.image() != image || !matches(sprite, which)) return;
    if (best == nullptr || distance(sprite) < distance(*best)) best = &sprite;
  });
  return best;
}

bool next_is_showing() { return find("nxt_btn.png") != nullptr; }

}  // namespace playthrough
