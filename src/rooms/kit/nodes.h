// Several nodes taken together: `Nodes{tray, thumb}.run(...)`, `screws_.first_pending()`.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/engine.h"

// A node's tag doubles as its state. Rooms add codes of their own.
inline constexpr int kPending = -1;
inline constexpr int kDone = 10;
inline constexpr int kFinished = 100;

// So does an opacity that the eye cannot tell from full.
inline constexpr int kOpaque = 255;
inline constexpr int kUsed = 254;

template <class Kind>
class NodeList : public std::vector<Kind*> {
 public:
  NodeList() = default;
  NodeList(std::initializer_list<Kind*> nodes) : std::vector<Kind*>(nodes) {}
  template <std::derived_from<Kind> Other>
  NodeList(const std::vector<Other*>& nodes) : std::vector<Kind*>(nodes.begin(), nodes.end()) {}

  void run(const Action& action) const {
    for (Kind* node : *this) node->run(action);
  }
  void set(const Look& look) const {
    for (Kind* node : *this) node->set(look);
  }

  // The first one whose tag is not `done_tag`; null when all are done.
  Kind* first_pending(int done_tag = kDone) const {
    return first([done_tag](const Kind* node) { return node->tag() != done_tag; });
  }
  // The first one still at full opacity, where a room marks what is used with kUsed; null when none is.
  Kind* first_opaque() const {
    return first([](const Kind* node) { return node->opacity() == kOpaque; });
  }
  // The first one that has not been rubbed away; null when all have.
  Kind* first_showing() const {
    return first([](const Kind* node) { return node->opacity() > 0; });
  }

 private:
  Kind* first(const auto& test) const {
    const auto found = std::ranges::find_if(*this, test);
    return found == this->end() ? nullptr : *found;
  }
};

using Nodes = NodeList<Node>;
using Sprites = NodeList<Sprite>;
