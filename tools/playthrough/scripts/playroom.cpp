/*
 * Supplies the gestures for the playroom's five jobs, with steps deciding which of them apply at a
 * given moment. Where one step asks for the same motion several times, further tests on pictures,
 * tags or opacity pick the piece still to be done. The plain gestures come first; the cracks, the
 * lamp parts and the long brush stroke are then added from lists of points. The builder is handed
 * over when the program loads.
 */
#include "playthrough/script.h"
#include "rooms/playroom/steps.h"

namespace playthrough {
namespace {

using playroom::Step;

Script playroom_script() {
  const When choosing = awaits(Step::Choose);
  const Spot screwdriver = on("screw_driver_thumbfitqev.png");
  const Spot wrench = on("wrench_thumbfitqev.png");
  // The tyre, the hub and the final tightening meet at this point. Loosening has its own, slightly
  // different one.
  const Spot axle = at(490.259f, 120.07f);
  // The three pieces of the old lamp are dropped here, and their separate steps fix the order in
  // which they come off.
  const Spot tray = at(907.238f, 164.213f);
  // Both pins are dragged from the same thumb during one step. The first goes to its corner while
  // no "pin_usefitqev.png" shows; once one does, the first gesture is off and the second takes
  // over. The bell's screw is handled alike in both directions, so one gesture serves two steps.
  Script script{
      .openings = {opening("toy car", choosing, {412.977234f, 408.577332f}),
                   opening("cuckoo clock", choosing, {966.430054f, 535.553711f}),
                   opening("bean bag", choosing, {888.900635f, 114.688492f}),
                   opening("bicycle", choosing, {208.023117f, 103.424492f}),
                   opening("colour board", choosing, {226.445953f, 376.833282f})},
      .gestures = {
          {"ear spring", awaits(Step::EarSpring), tap(on("toy_carfitqev_2.png"))},
          {"glass out", awaits(Step::BrokenGlass), drag(on("toy_carfitqev_5.png"), {at(915.65f, 169.093f)})},
          {"glue", awaits(Step::Glue), drag(on("glue_thumbfitqev.png"), {at(611.790405f, 375.809235f)})},
          {"new glass", awaits(Step::NewGlass), drag(on("glass_2fitqev.png"), {at(611.790405f, 375.809235f)})},
          {"loosen the wheel", awaits(Step::Loosen), drag(wrench, {at(485.901001f, 115.712509f)})},
          {"tyre", awaits(Step::Tyre), drag(on("wheel_2fitqev_1.png"), {axle})},
          {"hub", awaits(Step::Hub), drag(on("wheel_2fitqev_2.png"), {axle})},
          {"tighten the wheel", awaits(Step::Tighten), drag(wrench, {axle})},

          {"hammer", awaits(Step::Hammer), drag(on("hammer_thumbfitqev.png"), {at(563.48f, 365.682f)})},
          {"door", awaits(Step::Door), tap(on("clockfitqev_2.png"))},
          {"screws out", awaits(Step::Screws), drag(on("scre_driver_thumbfitqev.png"), {at(465.595f, 529.154f)})},
          {"spring", awaits(Step::Spring), drag(on("spring_2fitqev.png"), {at(566.272f, 423.716f)})},
          {"weld", awaits(Step::Weld), rub(on("thumbfitqev.png"), {at(688.252f, 259.756f)}, holding(Step::Weld))},

          {"pour", awaits(Step::Bowl), drag(on("bowl_ani_1fitqev.png"), {at(742.73f, 195.232f)})},
          {"zip", awaits(Step::Zip), tap(on("been_bag_1fitqev_01_3.png"))},

          {"lamp", awaits(Step::Lamp), tap(on("small_lightfitqev.png"))},
          {"old lamp cover", awaits(Step::OldLampCover), drag(on("1fitqev2_3.png"), {tray})},
          {"old lamp left", awaits(Step::OldLampLeft), drag(on("1fitqev2_2.png"), {tray})},
          {"old lamp right", awaits(Step::OldLampRight), drag(on("1fitqev2_1.png"), {tray})},
          {"bell", awaits(Step::Bell), tap(on("bellpvqevv.png"))},
          {"bell screw", awaits(Step::Unscrew) || awaits(Step::Screw), drag(screwdriver, {at(462.995f, 422.03f)})},
          {"bell works", awaits(Step::BellWorks), drag(on("thumb_1fitqev.png"), {at(474.651f, 290.277f)})},

          {"sponge", awaits(Step::Sponge),
           rub(on("sponge_thumbfitqev.png"), {at(473.01f, 191.457f)}, holding(Step::Sponge))},
          {"bin the page", awaits(Step::TornPage), drag(on("broken_pagefitqev.png"), {at(878.447f, 153.165f)})},
          {"new page", awaits(Step::NewPage), drag(on("page_thumbfitqev.png"), {at(450.486f, 443.729f)})},
          {"first pin", awaits(Step::Pin) && !showing("pin_usefitqev.png"),
           drag(on("pin_thumbfitqev.png"), {at(310.836f, 574.369f)})},
          {"second pin", awaits(Step::Pin) && showing("pin_usefitqev.png"),
           drag(on("pin_thumbfitqev.png"), {at(554.099f, 599.146f)})},
      }};
  // The tube works a little left of and below the finger.
  for (int number = 1; number <= 4; ++number) {
    // The name is needed twice, for the test and for the target. The pending tag is checked in the
    // condition only: a crack already sealed switches its gesture off, so the target can be looked
    // up without the tag.
    const std::string crack = numbered("creck_%dfitqev.png", number);
    // The finger stops 90 right of and 90 above the crack's position, to bring the tube's working
    // end onto it.
    script.gestures.push_back({numbered("seal crack %d", number),
                               awaits(Step::Tube) && showing(crack, {.tag = kPending}),
                               drag(on("fix_tube_thumbfitqev.png"), {on(crack) + Vec2{90, 90}})});
  }
  // Slots are listed by part number from 1, while the vector counts from 0, hence the subtraction
  // below: part 3 goes to {517.247, 369.013}. There must be as many slots as the loop has parts.
  const std::vector<Vec2> slots = {{607.204f, 291.712f}, {443.694f, 274.224f}, {517.247f, 369.013f}};
  for (int number = 1; number <= 3; ++number) {
    const std::string part = numbered("L_2fitqev_%d.png", number);
    // The condition and the start of the drag use the same opacity filter, so the gesture is
    // offered only when there is an opaque part for the finger to take.
    script.gestures.push_back({numbered("new lamp part %d", number),
                               awaits(Step::NewLamp) && showing(part, {.opacity = kOpaque}),
                               drag(on(part, {.opacity = kOpaque}), {at(slots[number - 1].x, slots[number - 1].y)})});
  }
  // The brush paints a little left of and below the finger.
  std::vector<Spot> strokes;
  // These are the points to be painted, not where the finger goes. The first, {540.583, 423.457},
  // becomes a finger position of {615.583, 433.457}, and the order of the list is the order handed
  // to the rub.
  for (const Vec2 dot :
       {Vec2{540.583f, 423.457f}, Vec2{560.855f, 358.136f}, Vec2{495.534f, 344.621f}, Vec2{477.515f, 409.941f},
        Vec2{457.243f, 491.029f}, Vec2{441.476f, 560.854f}, Vec2{398.68f, 461.747f}, Vec2{400.932f, 400.931f},
        Vec2{380.66f, 317.591f}, Vec2{349.126f, 391.921f}, Vec2{328.854f, 470.756f}}) {
    strokes.push_back(at(dot.x + 75, dot.y + 10));
  }
  // The rub is bound to the brush being held in this step, so it has a reason to stop once the
  // painting step is over.
  script.gestures.push_back(
      {"paint", awaits(Step::Brush), rub(on("colour_box_thumbfitqev_2.png"), strokes, holding(Step::Brush))});
  return script;
}

// The initialiser runs for its effect, before main on the usual platforms, so the builder must not
// count on a running scene at that moment.
const bool kEntered = enter_script(7, playroom_script);

}  // namespace
}  // namespace playthrough
