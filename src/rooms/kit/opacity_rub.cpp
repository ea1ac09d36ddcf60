/*
 * Turns contacts between a probe and the spots into opacity steps. `rub` sends each touched spot
 * to `wear`, then asks `done`, and `finish` gives all layers their last look.
 */
#include "rooms/kit/opacity_rub.h"

#include <algorithm>

namespace {

void change_opacity(Node& node, int change) { node.set_opacity(std::clamp(node.opacity() + change, 0, kOpaque)); }

}  // namespace

bool OpacityRub::rub(const Node& probe) const {
  for (std::size_t k = 0; k < options_.spots.size(); ++k) {
    const Node& spot = *options_.spots[k];
    // A cleared spot is passed over, so it adds no more gain and is not reported twice.
    if (spot.opacity() != cleared_opacity() && overlap(probe, spot)) wear(k);
  }
  if (!done()) return false;
  finish();
  return true;
}

void OpacityRub::wear(std::size_t index) const {
  Node& spot = *options_.spots[index];
  if (!options_.clip.file.empty()) room_.work_sound.keep_playing(options_.clip);
  room_.progress.add(options_.gain);
  change_opacity(spot, options_.change);
  for (Node* layer : options_.fading) change_opacity(*layer, -1);
  for (Node* layer : options_.appearing) change_opacity(*layer, 1);
  options_.on_contact(spot, index);

  // With a change of -1 and a limit of 15, a spot that starts at 255 is cleared by its 240th
  // contact.
  if (options_.change < 0 ? spot.opacity() <= options_.limit : spot.opacity() >= options_.limit) {
    spot.set_opacity(cleared_opacity());
    options_.on_cleared(spot, index);
  }
}

bool OpacityRub::done() const {
  if (options_.done_at && room_.progress.percentage() >= *options_.done_at) return true;
  return std::ranges::all_of(options_.spots, [this](const Node* spot) { return spot->opacity() == cleared_opacity(); });
}

void OpacityRub::finish() const {
  // When `done_at` ends the work, spots that are still worn only in part are cleared here, without
  // `on_cleared`.
  options_.spots.set({.opacity = cleared_opacity()});
  options_.fading.set({.opacity = 0});
  options_.appearing.set({.opacity = kOpaque});
  if (!options_.rounds_off) return;
  room_.progress.set_percentage(100);
  room_.work_sound.stop();
}
