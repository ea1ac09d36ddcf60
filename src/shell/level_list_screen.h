#pragma once

#include "engine/scene.h"

// Where the player picks a room: two columns, in level order.
class LevelScreenScrollNew : public engine::Scene {
 public:
  LevelScreenScrollNew();
};
