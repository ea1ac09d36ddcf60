#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/touch.h"

namespace engine {

class Node;

// Queues what the host reports, and hands it to the running scene at the start of a step.
class Input {
 public:
  // For hosts. Points are design points. A finger's moves within one step become one.
  void touch(TouchPhase phase, int id, Vec2 location);
  void key_released();

  // Cancels finger `id` for every listener but `keeper`'s.
  void take_touch(int id, const Node& keeper);

  // For the Director.
  bool has_event() const { return !queue_.empty(); }
  void deliver_next(Node& root);
  // Cancels every finger that is down, and forgets what is queued.
  void cancel_all();

 private:
  struct Event {
    bool is_key = false;
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Vec2 location;
  };
  struct Finger {
    Touch touch;
    std::vector<std::weak_ptr<TouchListener>> claims;
  };

  void begin(Node& root, int id, Vec2 location);
  void lift(int id, TouchPhase phase);

  std::deque<Event> queue_;
  std::map<int, Finger> fingers_;
};

}  // namespace engine
