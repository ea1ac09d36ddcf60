// Things that look alike are told apart by where they wait: a spot at such a thing is there only while it is.
#include "playthrough/script.h"
#include "rooms/kit/step_scene.h"
#include "rooms/livingroom/steps.h"

namespace playthrough {
namespace {

using livingroom::Step;

// The picture is in sight with its middle at this point of the scene.
const Sprite* found_at(const std::string& image, Vec2 point) {
  const Sprite* sprite = find(image, {.near = point});
  // The search may return a like picture that stands elsewhere, so anything 1 or more away counts
  // as not found. The margin allows for small differences in position yet is far less than the 27
  // or so between the closest hooks. Callers must expect null.
  return sprite != nullptr && (sprite->position() - point).length() < 1 ? sprite : nullptr;
}

Spot waiting_at(std::string image, Vec2 point) {
  return {[image = std::move(image), point]() -> std::optional<Vec2> {
    // The check is made at each lookup, so the spot vanishes once the thing has been carried off,
    // and a drag can't start from an empty place.
    if (!found_at(image, point)) return std::nullopt;
    // Going through at() gives this spot the same conversion as the plain points in the script.
    return at(point.x, point.y).find();
  }};
}

When shows_at(std::string image, Vec2 point) {
  // The picture's name is kept by value, since the condition is asked long after the caller's
  // string is gone.
  return {[image = std::move(image), point] { return found_at(image, point) != nullptr; }};
}

When counted(int items) {
  // The count must match exactly: counted(1) is false at 0 and again at 2, so gestures told apart
  // by the count take turns without overlapping.
  return in<StepScene>([items](const StepScene& room) { return room.StepCounter == items; });
}

// This lets a point that was worked out with vector arithmetic be used where at() wants two
// separate numbers.
Spot at_point(Vec2 point) { return at(point.x, point.y); }

// A stroke from one unseen end of a spring or wire to the other, while its broken picture shows.
Gesture weld(std::string name, Step step, std::string broken, Vec2 broken_at, Vec2 from, Vec2 to) {
  // The broken picture at its own point is what marks this piece as unmended. The three springs
  // share one step and one picture, and only their middles, at y 500, 382 and 264, tell them
  // apart. The ends of the stroke are bare points and are not checked.
  return {std::move(name), awaits(step) && shows_at(std::move(broken), broken_at),
          drag(at_point(from), {at_point(to)})};
}

Script livingroom_script() {
  const When choosing = awaits(Step::Choose);
  // The hammer's two gestures divide the step by the count: at 0 the finger goes to {352, 370}, at
  // 1 to {202, 320}, and at 2 back to {352, 370}. Together they cover three blows, and no count
  // satisfies both.
  Script script{
      .openings = {opening("window", choosing, {306, 623}), opening("TV table", choosing, {767, 491}),
                   opening("TV", choosing, {687, 638}), opening("sofa", choosing, {934, 387}),
                   opening("shoe stand", choosing, {192, 329})},
      .gestures = {
          {"tighten the rod", awaits(Step::Screwdriver), drag(on("LRL_scre_driver_thumb.png"), {on("LRL_nail_1.png")})},
          {"bin a rusty hook", awaits(Step::DirtyHooks),
           drag(on("LRL_dirty_hook.png"), {on("LRL_dustbin_back_part.png")})},
          {"draw the left curtain", awaits(Step::LeftCurtain), tap(on("LRL_left_curtain.png"))},
          {"draw the right curtain", awaits(Step::RightCurtain), tap(at(759, 318))},

          {"brush the cobwebs", awaits(Step::NetCleaner),
           rub(on("LRL_net_cleaner_thumb.png"), {at(356, 372), at(705, 346)}, holding(Step::NetCleaner))},
          {"knock the broken strip out", awaits(Step::BrokenStrip), tap(on("LRL_break_strip.png"))},
          {"lay the new strip", awaits(Step::NewStrip),
           drag(waiting_at("LRL_fix_strip.png", {548, 71}), {at(455, 549)})},
          // The hammer's head is up and right of the finger; the second spot is to the left of the others.
          {"nail the strip", awaits(Step::Hammer) && (counted(0) || counted(2)),
           drag(on("LRL_hammer_thumb.png"), {at(352, 370)})},
          {"nail the middle of the strip", awaits(Step::Hammer) && counted(1),
           drag(on("LRL_hammer_thumb.png"), {at(202, 320)})},

          {"tissue off the dust", awaits(Step::Tissue),
           rub(on("LRL_tissue_panel.png"), {at(278, 425), at(636, 431)}, holding(Step::Tissue))},

          {"cushion off", awaits(Step::Cushion), tap(on("LRL_break_sit_use.png"))},
          {"open the cushion", awaits(Step::CushionOnFloor), tap(on("LRL_break_sit_remov.png"))},
          weld("top spring", Step::Springs, "LRL_spring_1.png", {512, 500}, {394, 494}, {652, 494}),
          weld("middle spring", Step::Springs, "LRL_spring_1.png", {512, 382}, {396, 371}, {652, 375}),
          weld("bottom spring", Step::Springs, "LRL_spring_1.png", {512, 264}, {395, 257}, {652, 256}),
          {"cushion back", awaits(Step::NewCushion), tap(on("LRL_fix_sit_thumb.png"))},
          {"sew a cut", awaits(Step::Needle), drag(on("LRL_needle_thumb.png"), {on("LRL_sofa_cut.png")})},
          {"dry the patch", awaits(Step::Dryer), rub(on("LRL_dryer_thumb.png"), {at(663, 302)}, holding(Step::Dryer))},

          {"meter to the TV", awaits(Step::Meter), drag(on("LRL_meter_use.png"), {at(474, 137)})},
          {"turn the dial", awaits(Step::MeterButton), tap(on("LRL_btn_1.png"))},
          {"open the cable box", awaits(Step::WireBox), tap(at(609, 194))},
          weld("red wire", Step::Wires, "LRL_red_full.png", {513, 431}, {317, 488}, {681, 331}),
          weld("green wire", Step::Wires, "LRL_green_half.png", {515, 413}, {373, 427}, {654, 440}),
          weld("yellow wire", Step::Wires, "LRL_yellow_half.png", {518, 345}, {347, 361}, {678, 387}),
          weld("blue wire", Step::Wires, "LRL_blue_half.png", {512, 404}, {330, 294}, {707, 499}),
          {"open the remote", awaits(Step::Remote), tap(on("LRL_remot.png"))},
          {"cover off", awaits(Step::CoverOff), tap(on("LRL_cover.png"))},
          {"cover back", awaits(Step::CoverBack), tap(on("LRL_cover.png"))},
          {"switch the TV on", awaits(Step::Screen), tap(at(474, 258))},
      }};

  // The shoes, shelves and images are parallel lists: entry k in one belongs to entry k in the
  // others, so a change of order must be made in all three.
  const std::array<Vec2, 6> shoes{Vec2{325, 68},  Vec2{917, 92}, Vec2{526, 137},
                                  Vec2{898, 337}, Vec2{710, 69}, Vec2{120, 76}};
  const std::array<Vec2, 6> shelves{Vec2{280, 585}, Vec2{459, 581}, Vec2{258, 453},
                                    Vec2{376, 453}, Vec2{517, 445}, Vec2{542, 293}};
  // Two pictures appear twice, so the waiting point alone separates those pairs. The names must
  // stay as they are, with "04" before "3", because the order follows the points and not the
  // numbers.
  const std::array<std::string, 6> images{"LRL_falling_shoes_1.png",  "LRL_falling_shoes_1.png",
                                          "LRL_falling_shoes_2.png",  "LRL_falling_shoes_2.png",
                                          "LRL_falling_shoes_04.png", "LRL_falling_shoes_3.png"};
  for (std::size_t k = 0; k < shoes.size(); ++k) {
    // The finger lets go 50 below the shelf point: shoe 1, with its shelf at {280, 585}, is
    // released at {280, 535}.
    script.gestures.push_back({numbered("shelve shoe %d", static_cast<int>(k) + 1), awaits(Step::Shoes),
                               drag(waiting_at(images[k], shoes[k]), {at_point(shelves[k] - Vec2{0, 50})})});
  }

  // One index runs through the drawers, the locks and the corners, so the fourth drawer, lock and
  // corner belong to the same number.
  const std::array<Vec2, 4> drawers{Vec2{203, 246}, Vec2{414, 235}, Vec2{601, 235}, Vec2{808, 253}};
  const std::array<Vec2, 4> locks{Vec2{198, 258}, Vec2{409, 247}, Vec2{595, 250}, Vec2{804, 265}};
  const std::array<Vec2, 4> corners{Vec2{935, 418}, Vec2{70, 425}, Vec2{825, 568}, Vec2{178, 566}};
  for (int k = 0; k < 4; ++k) {
    const int number = k + 1;
    // The drawers are tapped at bare points, so the count decides whose turn it is: drawer 1 at 0,
    // drawer 4 at 3.
    script.gestures.push_back(
        {numbered("shut drawer %d", number), awaits(Step::Drawers) && counted(k), tap(at_point(drawers[k]))});
    // No count is needed here, as a key has a picture of its own. The finger stops 50 below the
    // lock, at {198, 208} for key 1, whereas the later turn taps the lock itself.
    script.gestures.push_back({numbered("key %d in its lock", number), awaits(Step::Keys),
                               drag(on(numbered("LRL_key_thumb%d.png", number)), {at_point(locks[k] - Vec2{0, 50})})});
    script.gestures.push_back(
        {numbered("turn key %d", number), awaits(Step::KeyTurns) && counted(k), tap(at_point(locks[k]))});
    script.gestures.push_back(
        {numbered("rubber guard %d", number), awaits(Step::RubberEdges),
         drag(on(numbered("LRL_rubber_edge_thumb_%d.png", number)), {at_point(corners[k] - Vec2{0, 50})})});
  }

  // The three new hooks have the same picture and wait close together, so these points must lie
  // within 1 of where the hooks really are. Otherwise the drag finds no start.
  const std::array<Vec2, 3> hooks{Vec2{129, 190}, Vec2{165, 177}, Vec2{191, 169}};
  const std::array<Vec2, 3> hook_places{Vec2{234, 502}, Vec2{304, 499}, Vec2{372, 499}};
  for (std::size_t k = 0; k < hooks.size(); ++k) {
    script.gestures.push_back({numbered("hang hook %d", static_cast<int>(k) + 1), awaits(Step::NewHooks),
                               drag(waiting_at("LRL_hook_fix.png", hooks[k]), {at_point(hook_places[k])})});
  }

  const std::array<Vec2, 2> cells{Vec2{136, 186}, Vec2{185, 184}};
  const std::array<Vec2, 2> slots{Vec2{530, 245}, Vec2{485, 244}};
  for (int k = 0; k < 2; ++k) {
    // A cell is released 30 below its slot: cell 1, for the slot at {530, 245}, is let go at {530,
    // 215}.
    script.gestures.push_back(
        {numbered("cell %d", k + 1), awaits(Step::Cells),
         drag(waiting_at(numbered("LRL_cell_%d.png", k + 1), cells[k]), {at_point(slots[k] - Vec2{0, 30})})});
  }
  return script;
}

const bool kEntered = enter_script(6, livingroom_script);

}  // namespace
}  // namespace playthrough
