/*
 * Builds the parts that scripts are made of, and keeps the table of scripts by level. A When or a
 * Spot is a function that looks at the running scene each time it is asked, so building a script
 * looks nothing up and needs no room. The operators wrap such functions in new ones, and the
 * Player calls them while it chooses and makes gestures.
 */
#include "playthrough/script.h"

#include "rooms/kit/step_scene.h"

namespace playthrough {
namespace {

// A static inside a function is made at the first call. Script files enter their rooms while the
// program's globals are being set up, in no fixed order between files, and the table has to be
// there for whichever comes first.
std::map<int, Script (*)()>& entered() {
  static std::map<int, Script (*)()> table;
  return table;
}

}  // namespace

When operator&&(When a, When b) {
  return {[a = std::move(a), b = std::move(b)] { return a.holds() && b.holds(); }};
}

When operator||(When a, When b) {
  return {[a = std::move(a), b = std::move(b)] { return a.holds() || b.holds(); }};
}

When operator!(When a) {
  return {[a = std::move(a)] { return !a.holds(); }};
}

When always() {
  return {[] { return true; }};
}

When scene_is(std::string name) {
  return {[name = std::move(name)] { return scene_name() == name; }};
}

When awaits(StepNumber step) {
  return in<StepScene>([step](const StepScene& room) { return room.TouchStep == step.value && room.TouchLock == 0; });
}

When holding(StepNumber step) {
  // Taking hold moves TouchStep on by one: a step numbered 4 is awaited at 4 and held at 5.
  return in<StepScene>([step](const StepScene& room) { return room.TouchStep == step.value + 1; });
}

When showing(std::string image, Which which) {
  return {[image = std::move(image), which] { return find(image, which) != nullptr; }};
}

Spot at(float x, float y) {
  return {[=] { return director().running_scene()->to_screen({x, y}); }};
}

Spot on(std::string image, Which which) {
  return {[image = std::move(image), which] {
    const Sprite* sprite = find(image, which);
    return sprite != nullptr ? std::optional(sprite->screen_box().centre()) : std::nullopt;
  }};
}

Spot operator+(Spot spot, Vec2 offset) {
  return {[spot = std::move(spot), offset] {
    const Scene& scene = *director().running_scene();
    const std::optional<Vec2> point = spot.find();
    // The offset is added in the scene's own points, so it shrinks with a squeezed scene: at 0.9
    // of the size, 100 points become 90 on the screen.
    return point ? std::optional(scene.to_screen(scene.to_local(*point) + offset)) : std::nullopt;
  }};
}

Spot below(Spot target, float distance) { return std::move(target) + Vec2{0, -distance}; }

std::vector<Spot> each(std::string_view image, int count, Vec2 offset) {
  std::vector<Spot> spots;
  for (const std::string& name : frames(image, 1, count)) spots.push_back(on(name) + offset);
  return spots;
}

Stroke tap(Spot spot) { return {.from = std::move(spot)}; }

Stroke drag(Spot from, std::vector<Spot> through, float points_a_step) {
  return {.from = std::move(from), .through = std::move(through), .points_a_step = points_a_step};
}

Stroke rub(Spot from, std::vector<Spot> over, When as_long_as) {
  return {.from = std::move(from), .through = std::move(over), .scrub_while = std::move(as_long_as)};
}

Spot ready(std::string image) { return on(std::move(image), {.tag = kPending, .still = true}); }

void add_task(Script& script, const std::string& scene, std::vector<Gesture> gestures) {
  for (Gesture& gesture : gestures) {
    // The scene is tested first, so the gesture's own condition isn't asked in any other scene.
    gesture.when = scene_is(scene) && gesture.when;
    script.gestures.push_back(std::move(gesture));
  }
}

Gesture opening(std::string name, When choosing, Vec2 indicator) {
  const auto still_shows = [indicator] {
    const auto* room = scene_as<RoomScene>();
    const Sprite* nearest = room ? find(room->style.overview.indicator, {.near = indicator}) : nullptr;
    // When this object's indicator is gone, the nearest one belongs to another object, and only
    // the exact position tells them apart.
    return nearest != nullptr && nearest->position() == indicator;
  };
  return {std::move(name), std::move(choosing) && When{still_shows}, tap(at(indicator.x, indicator.y))};
}

// A second entry for a level changes nothing and returns false; the first one stays.
bool enter_script(int level, Script (*make)()) { return entered().emplace(level, make).second; }

const std::map<int, Script (*)()>& scripts() { return entered(); }

}  // namespace playthrough
