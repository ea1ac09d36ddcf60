// Small words that every room's script uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/kit/nodes.h"

// Far off the screen: where nodes wait.
inline constexpr Vec2 kParkPoint{10000, 10000};

// How something gets from one place or size to another. The sound, if any, plays as it sets off.
struct Glide {
  Seconds time = 0;
  Ease ease = Ease::Linear;
  std::string sound;

  Action to(Vec2 target) const;
  Action by(Vec2 distance) const;
  Action to_scale(float scale) const;
  Glide silent() const { return {time, ease}; }
};

// numbered("gear_%d.png", 3) is "gear_3.png".
std::string numbered(std::string_view format, int number);
// The names from `first` to `last`, for `animate`.
std::vector<std::string> frames(std::string_view format, int first, int last);
// One sprite at each point. A "%d" in the image counts from 1.
Sprites add_sprites(Node& parent, std::string_view image, const std::vector<Vec2>& points, const Look& look = {});
// A running effect. A `duration` replaces the file's own; kForever is without end.
ParticleSystem* add_particles(Node& parent, std::string_view file, Vec2 position, const Look& look = {},
                              std::optional<Seconds> duration = {});

// How a thing that has hit gets to its place: 0.5 s.
Action hop_to(Vec2 point);
// The wobble of a piece that has just snapped into place: 0.6 s.
Action squash_pulse();
// A gentler one: 1.2 s.
Action slow_squash();
// The gulp of a dustbin: 0.8 s.
Action bin_wobble();
// Four knocks that shake an old part loose: 0.8 s.
Action knock_loose();
// For a child of a dustbin, put at its mouth: a hop, and a tumble out of sight. 0.7 s.
Action tumble_into_bin();
// For a Sprite.
Action change_image(std::string image);

// Whether two boxes meet on the screen, whatever layers the nodes are in.
bool overlap(const Node& one, const Node& other);

// Moves nodes together, with one sound. `then` runs on the last of them when all have stopped.
void slide(const Nodes& nodes, Vec2 distance, const Glide& glide, Seconds delay = 0, const Action& then = {});
