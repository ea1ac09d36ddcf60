// A particle file: an XML property list with a key for each member here. Points, seconds, and degrees anticlockwise.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct ParticleRecipe {
  // Each particle gets a value within `variance` of the mean, either way.
  struct Range {
    float mean = 0;
    float variance = 0;
  };

  // A missing or broken file is logged, and yields a recipe for no particles.
  static ParticleRecipe load(std::string_view file);

  std::string texture;
  bool additive = false;
  std::size_t max_particles = 0;
  // Born at once at the start. After that they come at `max_particles` in each mean life.
  std::size_t burst = 0;
  // Negative is without end.
  double duration = 0;

  Range life;
  Range angle;
  Range speed;
  // Of the picture's longer side.
  Range start_size;
  Range end_size;
  Range start_rotation;
  Range spin;
  Range radial_acceleration;
  Range tangential_acceleration;

  Vec2 gravity;
  // Half the area that they are born in.
  Vec2 spread;
  // The middle of that area, from the emitter.
  Vec2 origin;
  // The share of its speed that a particle loses in a second.
  float drag = 0;

  Color start_color;
  Color end_color;
  // If there are any, each particle is tinted with one.
  std::vector<Color> colors;
  // The share of its life that a particle takes to appear.
  float fade_in = 0;
};

}  // namespace engine
