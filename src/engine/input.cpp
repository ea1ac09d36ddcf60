/*
 * Turns queued touches and key releases into calls on the listeners of a tree of nodes.
 * deliver_next() takes one event. A press asks the nodes from front to back who wants the finger,
 * and those that claim it are kept with it in fingers_ and get its moves and its end, wherever it
 * goes. Listeners may call back into Input, so lift() and take_touch() update fingers_ before they
 * tell anyone.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>

#include "engine/node.h"
#include "engine/trace.h"

namespace engine {
namespace {

// Later children come before earlier ones, and a node after all of its children: a root with A and
// B gives B, A, root.
void gather(Node& node, std::vector<Node*>& nodes) {
  const auto& children = node.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) gather(**child, nodes);
  nodes.push_back(&node);
}

std::vector<Node*> front_to_back(Node& root) {
  std::vector<Node*> nodes;
  gather(root, nodes);
  // Stable, so that nodes of equal global_z keep the order that gather() gave them.
  std::ranges::stable_sort(nodes, std::greater{}, &Node::global_z);
  return nodes;
}

void trace_touch(TouchPhase phase, const Touch& touch) {
  static constexpr const char* kNames[] = {"down", "move", "up", "cancel"};
  trace({"touch",
         {{"phase", std::string(kNames[static_cast<int>(phase)])},
          {"id", touch.id},
          {"x", double{touch.location.x}},
          {"y", double{touch.location.y}}}});
}

// Tells each listener that still exists.
void tell(const std::vector<std::weak_ptr<TouchListener>>& claims, TouchPhase phase, const Touch& touch) {
  // By index, because a listener may take the finger from those after it.
  for (std::size_t i = 0; i < claims.size(); ++i) {  // NOLINT(modernize-loop-convert)
    const auto listener = claims[i].lock();
    if (!listener) continue;
    // A listener without a cancelled handler is told that the touch ended.
    const auto& handler = phase == TouchPhase::Moved                              ? listener->moved
                          : phase == TouchPhase::Cancelled && listener->cancelled ? listener->cancelled
                                                                                  : listener->ended;
    if (handler) handler(touch);
  }
}

}  // namespace

void Input::touch(TouchPhase phase, int id, Vec2 location) {
  if (phase == TouchPhase::Moved) {
    // Looks for this finger's latest event, past other fingers and keys; a key's id is 0 too,
    // hence the check. If that event is a move, it takes the new place and keeps its turn in the
    // queue. If it is a press, the move is queued after it.
    const auto last = std::find_if(queue_.rbegin(), queue_.rend(),
                                   [id](const Event& event) { return !event.is_key && event.id == id; });
    if (last != queue_.rend() && last->phase == TouchPhase::Moved) {
      last->location = location;
      return;
    }
  }
  queue_.push_back({.phase = phase, .id = id, .location = location});
}

void Input::key_released() { queue_.push_back({.is_key = true}); }

void Input::deliver_next(Node& root) {
  const Event event = queue_.front();
  queue_.pop_front();
  if (event.is_key) {
    for (Node* node : front_to_back(root)) {
      if (node->key_listener_) node->key_listener_();
    }
    return;
  }
  if (event.phase == TouchPhase::Began) return begin(root, event.id, event.location);

  const auto finger = fingers_.find(event.id);
  if (finger == fingers_.end()) return;
  Touch& touch = finger->second.touch;
  if (event.phase == TouchPhase::Moved && event.location == touch.location) return;
  if (event.phase != TouchPhase::Cancelled) touch.previous_location = std::exchange(touch.location, event.location);
  if (event.phase != TouchPhase::Moved) return lift(event.id, event.phase);

  trace_touch(TouchPhase::Moved, touch);
  tell(finger->second.claims, TouchPhase::Moved, touch);
}

void Input::begin(Node& root, int id, Vec2 location) {
  // The host lost this finger's release.
  if (fingers_.contains(id)) lift(id, TouchPhase::Cancelled);

  Finger finger{{id, location, location}};
  trace_touch(TouchPhase::Began, finger.touch);
  for (Node* node : front_to_back(root)) {
    const auto listener = node->touch_listener_;
    // A listener with no began handler claims every finger that reaches it.
    if (!listener || (listener->began && !listener->began(finger.touch))) continue;
    finger.claims.push_back(listener);
    if (listener->swallows) break;
  }
  fingers_[id] = std::move(finger);
}

void Input::lift(int id, TouchPhase phase) {
  // Taken out first, so that a handler that calls take_touch() for this finger finds nothing to
  // change, and cancel_all() has one finger fewer each time. The finger must be down.
  const Finger finger = std::move(fingers_.extract(id).mapped());
  trace_touch(phase, finger.touch);
  tell(finger.claims, phase, finger.touch);
}

void Input::take_touch(int id, const Node& keeper) {
  const auto finger = fingers_.find(id);
  if (finger == fingers_.end()) return;
  // The keeper becomes the sole claimant, even if it had not claimed the finger. If tell() is
  // going through these claims, its loop then ends after the current listener.
  auto others = std::exchange(finger->second.claims, {keeper.touch_listener_});
  std::erase_if(others, [&](const auto& claim) { return claim.lock() == keeper.touch_listener_; });
  tell(others, TouchPhase::Cancelled, finger->second.touch);
}

void Input::cancel_all() {
  queue_.clear();
  while (!fingers_.empty()) lift(fingers_.begin()->first, TouchPhase::Cancelled);
}

}  // namespace engine
