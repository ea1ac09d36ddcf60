#pragma once

#include <string>

#include "engine/agenda.h"
#include "engine/node.h"

namespace engine {

// One screen of the game: the layer at the root of a tree. Its constructor builds it; the Director runs it.
class Scene : public Layer {
 public:
  // The name of its class, without namespaces.
  std::string name() const;

 private:
  friend class Director;
  Agenda agenda_;
  bool arrived_ = false;
};

}  // namespace engine
