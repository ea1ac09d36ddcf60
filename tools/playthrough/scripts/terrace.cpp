#include "playthrough/script.h"
#include "rooms/terrace/steps.h"

namespace playthrough {
namespace {

using terrace::Step;

// A point of the scene, as a Vec2.
Spot at_point(Vec2 point) { return at(point.x, point.y); }

// The first of two spots that can be found.
Spot either(Spot first, Spot second) {
  return {[first, second] { return first.find() ? first.find() : second.find(); }};
}

Script terrace_script() {
  // After a cut the cutter keeps the last picture of its run.
  // The can stays wet once it has watered something.
  const Spot can = either(on("water_cantvqev.png"), on("water_can2tvqev.png"));
  const Spot cutter = either(on("Road_cutter_01tvqev.png"), on("Road_cutter_02tvqev.png"));
  const When choosing = awaits(terrace::kChoosing);
  // The drop of the ropes moves on as each is tied.
  const std::array<Vec2, 3> rope_drops{{{397.273f, 206.697f}, {491.274292f, 259.072906f}, {579.550476f, 217.088806f}}};
  Script script{
      .openings = {opening("table", choosing, {512.103f, 296.585f}),
                   opening("floor crack", choosing, {203.655f, 306.472f}),
                   opening("flower pot", choosing, {75.135f, 156.203f}),
                   opening("hanging pot", choosing, {729.599f, 547.695f})},
      .gestures = {
          // The vacuum sucks 80 to the left of the finger.
          {"vacuum", awaits(Step::Vacuum),
           rub(on("vacuumtvqev.png"), {at(560, 384), at(620, 384)}, holding(Step::Vacuum))},
          {"polish", awaits(Step::Brush),
           rub(on("polishing_brushtvqev.png"), {at(480, 384), at(540, 384)}, holding(Step::Brush))},
          {"wipe", awaits(Step::Towel),
           rub(on("Toweltvqev_1.png"), {at(480, 384), at(540, 384)}, holding(Step::Towel))},

          // The cutter's blade is 80 to the left of and 50 above the finger.
          {"cut the upper edge", awaits(Step::Cutter),
           drag(cutter, {on("015tvqev_1.png", {.tag = kPending}) + Vec2{80, -50}})},
          {"cut the lower edge", awaits(Step::Cutter),
           drag(cutter, {on("015tvqev_2.png", {.tag = kPending}) + Vec2{80, -50}})},
          {"patch", awaits(Step::Patch), drag(on("031tvqev.png"), {at(424.596f, 454.024f)})},
          // The torch's flame is 120 to the left of and 160 above the finger.
          {"weld", awaits(Step::Welder),
           rub(on("thumbfitqev.png"), {at(559.702f, 444.672f), at(557.166f, 142.432f)}, holding(Step::Welder))},

          {"spray the germs", awaits(Step::Spray), rub(on("spray_use_02tvqev.png"), {}, holding(Step::Spray))},
          {"trim", awaits(Step::Scissors), drag(on("025tvqev.png"), {at(491.869f, 628.997f)})},
          // The can pours 250 to the left of and 100 below the finger.
          {"water the plant", awaits(Step::FlowerCan),
           rub(can, {at(731, 516), at(771, 516)}, holding(Step::FlowerCan))},

          {"pull the pot down", awaits(Step::HangingPot),
           drag(on("hanging-water-pot_01tvqev.png"), {at(474.962f, 193.907f)})},
          {"open the knots", awaits(Step::RopeBall), tap(on("rope_balltvqev.png"))},
          {"first knot", awaits(Step::FirstKnot), tap(at(355, 370))},
          {"second knot", awaits(Step::SecondKnot), tap(at(627, 370))},
          {"last knot", awaits(Step::LastKnot), tap(at(798, 368))},
          {"first rope", awaits(Step::Rope) && !showing("Rope_011tvqev.png"),
           drag(on("ropetvqev.png"), {at_point(rope_drops[0])})},
          {"second rope", awaits(Step::Rope) && showing("Rope_011tvqev.png") && !showing("Rope_012tvqev.png"),
           drag(on("ropetvqev.png"), {at_point(rope_drops[1])})},
          {"third rope", awaits(Step::Rope) && showing("Rope_012tvqev.png"),
           drag(on("ropetvqev.png"), {at_point(rope_drops[2])})},
          {"hang the pot", awaits(Step::MendedPot), drag(on("pottvqev_1.png"), {at(477.026f, 447.93f)})},
          {"fill the pot", awaits(Step::PotCan), drag(can, {at(477.026f, 447.93f)})},
      }};
  // The mist flies 140 to the left of and 90 above the finger.
  Stroke& spraying = script.gestures[7].stroke;
  for (int germ = 1; germ <= 6; ++germ) {
    spraying.through.push_back(on(numbered("bugs_0%dtvqev.png", germ), {.opacity = kOpaque, .unseen = true}) +
                               Vec2{140, -90});
  }
  // The hammer's head strikes 50 above the finger.
  for (int nail = 1; nail <= 3; ++nail) {
    script.gestures.push_back(
        {numbered("nail %d", nail), awaits(Step::Hammer),
         drag(on("hammertvqev.png"), {on(numbered("01tvqev_%d.png", nail), {.tag = kPending}) + Vec2{0, -50}})});
  }
  for (int piece = 2; piece <= 4; ++piece) {
    script.gestures.push_back(
        {numbered("bin piece %d", piece), awaits(Step::PotPiece),
         drag(on(numbered("pottvqev_%d.png", piece), {.opacity = kOpaque}), {at(899.504f, 179.709f)})});
  }
  return script;
}

const bool kEntered = enter_script(5, terrace_script);

}  // namespace
}  // namespace playthrough
