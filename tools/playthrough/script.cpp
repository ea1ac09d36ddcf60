#include "playthrough/script.h"

#include "rooms/kit/step_scene.h"

namespace playthrough {
namespace {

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
    return point ? std::optional(scene.to_screen(scene.to_local(*point) + offset)) : std::nullopt;
  }};
}

Stroke tap(Spot spot) { return {.from = std::move(spot)}; }

Stroke drag(Spot from, std::vector<Spot> through, float points_a_step) {
  return {.from = std::move(from), .through = std::move(through), .points_a_step = points_a_step};
}

Stroke rub(Spot from, std::vector<Spot> over, When as_long_as) {
  return {.from = std::move(from), .through = std::move(over), .scrub_while = std::move(as_long_as)};
}

bool enter_script(int level, Script (*make)()) { return entered().emplace(level, make).second; }

const std::map<int, Script (*)()>& scripts() { return entered(); }

}  // namespace playthrough
