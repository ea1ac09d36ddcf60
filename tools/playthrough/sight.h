// Looking at the running scene, as a player does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace playthrough {

// Empty once the game has ended.
std::string scene_name();

// The running scene, if it is of this class.
template <class SceneClass>
const SceneClass* scene_as() {
  return dynamic_cast<const SceneClass*>(director().running_scene());
}

// Every node with a picture, shown or not, in drawing order.
std::vector<const Sprite*> all_sprites();

// Visible, not clear, not squashed flat, and with its middle on the screen.
bool in_sight(const Node& node);

// Narrows a search down among the sprites of one picture.
struct Which {
  std::optional<int> tag;
  std::optional<int> opacity;
  // Only those that run no action.
  bool still = false;
  // Also those that are not in sight.
  bool unseen = false;
  // Of those left, the one nearest to this point of the scene; otherwise the first in the tree.
  std::optional<Vec2> near;
};

// Null if there is none.
const Sprite* find(std::string_view image, const Which& which = {});

// Whether the room is finished: its Next button is on the screen.
bool next_is_showing();

}  // namespace playthrough
