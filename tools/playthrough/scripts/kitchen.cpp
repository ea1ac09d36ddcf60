/*
 * Sets out the gestures that play the kitchen's five repairs, from choosing a job to its last
 * step. A gesture is offered when its step is awaited, and where one step covers several like
 * things, a picture that must show or a pending tag narrows the choice. Tools and parts that come
 * back later in a job are kept as named spots and used again. Gears and utensils are added by
 * loops after the main list, and the builder is registered at load time.
 */
#include "playthrough/script.h"
#include "rooms/kitchen/steps.h"

namespace playthrough {
namespace {

using kitchen::Step;

Script kitchen_script() {
  // One screwdriver picture serves the pins and the chimney's screws, in both directions. The
  // finger stops 195 below the pin or screw, so the four gestures must keep the same distance if
  // the tool's picture changes.
  const Spot driver = on("FKM_scre_driver_thumb.png");
  const Spot cap = on("FKM_chimney_cap_2.png");
  const Spot cover = on("FKM_cable_up_part_2.png");
  // The new knob is first dragged into place and then tapped for both turns, under the same
  // picture name.
  const Spot knob = on("FKM_toaster_btn_fix.png");
  const When choosing = awaits(Step::Choose);
  // The three wires share a step and their drags run between bare points, so nothing in the drag
  // itself says whether a wire is still to be joined. The test for that wire's half picture does:
  // with "FKM_HalfWire_2.png" showing, the stroke from {406, 303} to {504, 312} is offered.
  Script script{
      .openings = {opening("stove", choosing, {265, 470}), opening("fridge", choosing, {769, 471}),
                   opening("toaster", choosing, {512, 490}), opening("chimney", choosing, {285, 693}),
                   opening("spoon stand", choosing, {544, 668})},
      .gestures = {
          {"pins out", awaits(Step::PinsOut), drag(driver, {below(on("FKM_nail_close_Pin.png"), 195)})},
          {"cover off", awaits(Step::CoverOff), drag(cover, {at(94, 21)})},
          {"red wire", awaits(Step::Wires) && showing("FKM_HalfWire_1.png"), drag(at(405, 408), {at(505, 414)})},
          {"green wire", awaits(Step::Wires) && showing("FKM_HalfWire_2.png"), drag(at(406, 303), {at(504, 312)})},
          {"blue wire", awaits(Step::Wires) && showing("FKM_HalfWire_3.png"), drag(at(412, 208), {at(519, 211)})},
          {"cover back", awaits(Step::CoverBack), drag(cover, {at(467, 213)})},
          {"pins in", awaits(Step::PinsIn), drag(driver, {below(on("FKM_nail_open_Pin.png"), 195)})},
          {"plug in", awaits(Step::Plug), drag(on("FKM_plug_1.png"), {at(636, 413)})},

          {"open the door", awaits(Step::OpenDoor), tap(at(235, 350))},
          {"melt the ice", awaits(Step::Fan),
           rub(on("FKM_fan_thumb.png"), each("FKM_fridge_ice_%d.png", 5, {0, -150}), holding(Step::Fan))},
          {"wipe the water", awaits(Step::Hanky),
           rub(on("FKM_hanky_thumb.png"), {below(on("FKM_water.png"), 100)}, holding(Step::Hanky))},
          {"shelf out", awaits(Step::ShelfOut), drag(on("FKM_Tray_2.png"), {at(81, 14)})},
          {"glue", awaits(Step::Glue), drag(on("FKM_Glue_thumb.png"), {at(366, 136)})},
          {"shelf back", awaits(Step::ShelfBack), drag(on("FKM_remove_part.png"), {at(445, 177)})},
          {"shut the door", awaits(Step::ShutDoor), tap(at(868, 364))},

          {"put the fire out", awaits(Step::Extinguisher), drag(on("FKM_fire_extigshur_thumb.png"), {at(544, 413)})},
          {"bin the bread", awaits(Step::Bread), drag(on("FKM_burn_bread_big.png"), {at(150, 150)})},
          {"hammer the knob", awaits(Step::Hammer), drag(on("FKM_hammer_thumb.png"), {at(450, 276)})},
          {"new knob", awaits(Step::NewKnob), drag(knob, {at(450, 276)})},
          {"turn the knob", awaits(Step::FirstTurn) || awaits(Step::SecondTurn), tap(knob)},

          {"screws out", awaits(Step::ScrewsOut), drag(driver, {below(on("FKM_fit_nail.png"), 195)})},
          {"cap off", awaits(Step::CapOff), drag(cap, {at(158, 32)})},
          {"blow the soot off", awaits(Step::Dryer),
           rub(on("FKM_dryer_thumb.png"), each("FKM_ChimnyDirt_%d.png", 6, {160, -235}), holding(Step::Dryer))},
          {"tap the lamp", awaits(Step::Light), tap(on("FKM_Light_1.png"))},
          {"cap back", awaits(Step::CapBack), drag(cap, {at(470, 345)})},
          {"screws in", awaits(Step::ScrewsIn), drag(driver, {below(on("FKM_open_nail.png"), 195)})},

          {"pull a hook", awaits(Step::Plier),
           drag(on("FKM_plier_thumb.png"), {below(on("FKM_break_hook.png", {.tag = kPending}), 195)})},
          {"new hook", awaits(Step::NewHooks),
           drag(on("FKM_hook_fix.png", {.tag = kPending}), {at(777, 505), at(426, 508)})},
          {"tighten a hook", awaits(Step::Wrench), drag(on("FKM_wrench_thumb.png"), {at(777, 410), at(426, 413)})},
      }};
  // The gears await the same step and may go in whatever order they are offered, because the
  // number in both picture names pairs gear 4 with shadow 4.
  for (int number = 1; number <= 5; ++number) {
    script.gestures.push_back(
        {numbered("gear %d", number), awaits(Step::Gears),
         drag(on(numbered("FKM_gear_thumb_%d.png", number)), {on(numbered("FKM_gear_%d_shadow.png", number))})});
  }
  // Only x varies along the rail, with y kept at 420. The counter is raised before its first use,
  // so 272 belongs to item 1 and 776 to item 4; the order of the values must follow the picture
  // numbers.
  for (int number = 0; const float x : {272.f, 425.f, 586.f, 776.f}) {
    const std::string utensil = numbered("FKM_StripItem_%d.png", ++number);
    script.gestures.push_back(
        {numbered("hang utensil %d", number), awaits(Step::Utensils), drag(on(utensil), {at(x, 420)})});
  }
  return script;
}

const bool kEntered = enter_script(1, kitchen_script);

}  // namespace
}  // namespace playthrough
