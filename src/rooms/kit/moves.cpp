/*
 * Builds the small actions and node helpers that room scripts string together. The functions that
 * return an `Action` only describe a motion: it starts when a caller hands it to `run`, whereas
 * `slide` starts its nodes itself. Steps in a `sequence` add up their times, while steps in a
 * `spawn` share theirs, which is how the longer motions get their lengths.
 */
#include "rooms/kit/moves.h"

namespace {

Action with_sound(const Action& motion, const std::string& clip) { return sequence(sound(clip), motion); }

// Every shape takes `time_each`, so the six of `squash_pulse` at 0.1 make 0.6 s. The scales are
// absolute: a node that stood at another scale ends at the last one listed.
Action take_shapes(std::initializer_list<Vec2> scales, Seconds time_each) {
  std::vector<Action> shapes;
  for (const Vec2 scale : scales) shapes.push_back(scale_to(scale, time_each));
  return sequence(std::move(shapes));
}

Action gulp(float height, float angle) { return spawn(scale_to(Vec2{1, height}, 0.2), rotate_to(angle, 0.2)); }

}  // namespace

Action Glide::to(Vec2 target) const { return with_sound(move_to(target, time, ease), sound); }
Action Glide::by(Vec2 distance) const { return with_sound(move_by(distance, time, ease), sound); }
Action Glide::to_scale(float scale) const { return with_sound(scale_to(scale, time, ease), sound); }

std::string numbered(std::string_view format, int number) {
  std::string name(format);
  // Only the first "%d" is replaced, without padding. A format that has none comes back unchanged,
  // so `add_sprites` can put one picture at every point.
  if (const auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(number));
  return name;
}

std::vector<std::string> frames(std::string_view format, int first, int last) {
  std::vector<std::string> names;
  // Both ends count: 2 to 4 gives three names. If `last` is below `first`, the list is empty.
  for (int number = first; number <= last; ++number) names.push_back(numbered(format, number));
  return names;
}

Sprites add_sprites(Node& parent, std::string_view image, const std::vector<Vec2>& points, const Look& look) {
  Sprites sprites;
  sprites.reserve(points.size());
  int number = 0;
  for (const Vec2 point : points) sprites.push_back(parent.add_sprite(numbered(image, ++number), point, look));
  return sprites;
}

ParticleSystem* add_particles(Node& parent, std::string_view file, Vec2 position, const Look& look,
                              std::optional<Seconds> duration) {
  auto* particles = parent.add<ParticleSystem>(file);
  particles->set_position(position);
  particles->set(look);
  if (duration) particles->set_duration(*duration);
  return particles;
}

Action hop_to(Vec2 point) { return jump_to(point, 0.5, {.height = 100}); }

Action squash_pulse() { return take_shapes({{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.1f, 0.9f}, {0.9f, 1}, {1, 1}}, 0.1); }

Action slow_squash() { return take_shapes({{0.95f, 1}, {1, 0.95f}, {1, 1}, {1.05f, 0.95f}, {0.95f, 1}, {1, 1}}, 0.2); }

Action bin_wobble() { return sequence(gulp(1.1f, -2), gulp(1.2f, 0), gulp(1.1f, 2), gulp(1, 0)); }

Action knock_loose() {
  // Each round swings to 5 and then to -5, so the node is left leaning at -5, and not upright.
  return repeat(2, sound("HS_Hammer.mp3"), rotate_to(5, 0.2), sound("HS_Hammer.mp3"), rotate_to(-5, 0.2));
}

Action tumble_into_bin() {
  // Up 80 and down 180 leaves it 100 below where it began, at half size and hidden.
  return sequence(move_by({0, 80}, 0.2), spawn(move_by({0, -180}, 0.5), rotate_to(720, 0.5), scale_to(0.5f, 0.5)),
                  hide());
}

Action change_image(std::string image) {
  // The cast throws `std::bad_cast` when the action runs on a node that is not a Sprite.
  return with_node([image = std::move(image)](Node& node) { dynamic_cast<Sprite&>(node).set_image(image); });
}

bool overlap(const Node& one, const Node& other) {
  // Siblings have their boxes in the same parent's coordinates and can be compared directly; other
  // nodes have to be brought to screen coordinates first.
  if (one.parent() == other.parent()) return one.bounding_box().intersects(other.bounding_box());
  return one.screen_box().intersects(other.screen_box());
}

void slide(const Nodes& nodes, Vec2 distance, const Glide& glide, Seconds delay, const Action& then) {
  // Without nodes there is none to carry `then`, so it does not run.
  if (nodes.empty()) return;
  // The last node is heard, and ends last, so `then` finds them all in place.
  for (Node* node : nodes) {
    node->run(wait(delay), node == nodes.back() ? sequence(glide.by(distance), then) : glide.silent().by(distance));
  }
}
