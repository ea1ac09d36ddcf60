// Every gesture ends where the hand does, as a child's would; the rubs go round their spots until the work is done.
#include "playthrough/script.h"
#include "rooms/garage/steps.h"

namespace playthrough {
namespace {

using namespace garage;

// A task's gestures are for its own scene only.
void add_task(Script& script, int number, std::vector<Gesture> gestures) {
  // The vector was taken by value, so its gestures can be changed and moved out without touching
  // anything the caller keeps.
  for (Gesture& gesture : gestures) {
    // The step conditions come from a different enum for each task, so a step number alone need
    // not say which task is meant. Adding the scene, such as "GarageProcess_3" for number 3, keeps
    // the rack's "hammer" from answering for the wall's.
    gesture.when = scene_is(numbered("GarageProcess_%d", number)) && gesture.when;
    script.gestures.push_back(std::move(gesture));
  }
}

std::vector<Gesture> wall() {
  // The screw, the hammer and the board all go to this one point, so moving the hole means
  // changing it only here.
  const Spot hole = at(540, 544);
  return {
      {"dab cement", awaits(WallStep::Trowel), drag(on("cement_in_trowel_lanto.png"), {at(495, 491)})},
      // The roller's head is 50 above the finger.
      {"roll paint", awaits(WallStep::Roller),
       rub(on("color_roller_thumb_lanto.png"), {at(470, 430), at(560, 500), at(515, 472)}, holding(WallStep::Roller))},
      {"screw", awaits(WallStep::Screw), drag(on("screw_thumb_lanto.png"), {hole})},
      {"hammer", awaits(WallStep::Hammer), drag(on("hammer_thumb_lanto.png"), {hole})},
      {"board", awaits(WallStep::Board), drag(on("board_hang_thumb_lanto.png"), {hole})},
  };
}

std::vector<Gesture> car_engine() {
  // The oil goes in where the cap goes back, so the two drags share this point.
  const Spot filler = at(254, 413);
  return {
      // The spout is down and to the left of the finger, and so is the welder's tip.
      {"water", awaits(EngineStep::Water),
       rub(on("water_can_thumb_lanto.png"), {at(679, 495), at(700, 470), at(660, 520)}, holding(EngineStep::Water))},
      {"weld", awaits(EngineStep::Welder),
       rub(on("welding_machine_thumb_lanto.png"), each("crack_%d_lanto.png", 2, {120, -150}),
           holding(EngineStep::Welder))},
      {"cap off", awaits(EngineStep::CapOff), tap(on("oil_top_lanto.png"))},
      {"oil", awaits(EngineStep::OilCan), drag(on("oil_can_thumb_lanto.png"), {filler})},
      {"cap back", awaits(EngineStep::CapBack), drag(on("oil_top_lanto.png"), {filler})},
  };
}

std::vector<Gesture> rack() {
  // The wrench serves both the removal of the old bolts and the tightening of the new ones. Only
  // the step tells those two gestures apart, since they start and end on the same pictures.
  const Spot wrench = on("wrench_thumb_lanto.png");
  std::vector<Gesture> gestures{
      {"bolt out", awaits(RackStep::OldBolts), drag(wrench, {on("round_indicator_lanto.png")})},
      {"knock the plank away", awaits(RackStep::BentPlank), tap(at(475, 512))},
      {"new plank", awaits(RackStep::NewPlank), drag(on("bent_plank_set_thumb_lanto.png"), {at(478, 370)})},
      {"bolt in", awaits(RackStep::NewBolts),
       drag(on("bolt_thumb_lanto.png"), {on("bolt_dark_part_lanto.png", {.opacity = kOpaque})})},
      {"tighten", awaits(RackStep::Tighten), drag(wrench, {on("round_indicator_lanto.png")})},
      {"hammer", awaits(RackStep::Hammer), drag(on("hammer_thumb_lanto.png"), {at(478, 317)})},
      // The nozzle is up and to the left of the finger.
      {"spray", awaits(RackStep::Spray),
       rub(on("colorspray_thumb_lanto.png"), {at(440, 60), at(560, 60), at(519, 80)}, holding(RackStep::Spray))},
  };
  // The order carries meaning: the first place belongs to item 1, the second to item 2, and so on.
  // A place put in the middle shifts the items after it.
  const std::vector<Vec2> places{{416, 534}, {538, 535}, {478, 329}, {418, 143}, {544, 152}};
  // The counter starts at 1 and is raised after use, so {416, 534} goes with
  // "rack_items_thumb_1_lanto.png" and {544, 152} with number 5.
  for (int number = 1; const Vec2 place : places) {
    const std::string thumb = numbered("rack_items_thumb_%d_lanto.png", number++);
    // The five items share one step, so the gesture also asks that its own thumb be showing. The
    // picture's name doubles as the gesture's name.
    gestures.push_back({thumb, awaits(RackStep::Items) && showing(thumb), drag(on(thumb), {at(place.x, place.y)})});
  }
  return gestures;
}

std::vector<Gesture> box() {
  const Spot tape = on("celllotape_thumb_lanto.png");
  // Inside this function the name hides the opening() that garage_script() calls, so an opening
  // can't be built here without renaming this spot.
  const Spot opening = at(260, 467);
  std::vector<Gesture> gestures{
      {"stand the box up", awaits(BoxStep::StandUp), tap(at(367, 378))},
      {"tape the side", awaits(BoxStep::SideTape), drag(tape, {opening})},
      {"shut the box", awaits(BoxStep::Close), tap(at(367, 378))},
      {"seal the lid", awaits(BoxStep::FirstStrip) || awaits(BoxStep::SecondStrip), drag(tape, {opening})},
  };
  // Despite its name, the "Boxitem_shadow" picture is what the finger takes hold of. The drag asks
  // for it at full opacity, and the seven items are let go at the same point in the box.
  for (int number = 1; number <= 7; ++number) {
    gestures.push_back(
        {numbered("pack %d", number), awaits(BoxStep::Items),
         drag(on(numbered("Boxitem_shadow_%d_lanto.png", number), {.opacity = kOpaque}), {at(260, 442)})});
  }
  return gestures;
}

// The mop's offset {50, 110} is added to the oil patches' own positions: a patch at x, y is wiped
// with the finger at x + 50, y + 110, which brings the mop's head over it.
std::vector<Gesture> tyre() {
  return {
      // The mop's head is below and to the left of the finger, and so is the screwdriver's blade.
      {"mop", awaits(TyreStep::Mop),
       rub(on("mop_thumb_lanto.png"), each("oil_floor%d_lanto.png", 3, {50, 110}), holding(TyreStep::Mop))},
      {"turn the screw", awaits(TyreStep::Screwdriver), drag(on("screw_driver_thumb_lanto.png"), {at(858, 337)})},
      {"pump", awaits(TyreStep::Pump), drag(on("airpump_thumb_lanto.png"), {at(562, 269)})},
  };
}

Script garage_script() {
  // Openings depend on the scene here and not on a step. They are held back while the white screen
  // picture shows, so no job is tapped during that time.
  const When choosing = scene_is("GarageView") && !showing("Varne_White_Screen.png");
  Script script{.openings = {opening("wall", choosing, {588, 677}), opening("car", choosing, {564, 302}),
                             opening("rack", choosing, {132, 344}), opening("box", choosing, {313, 304}),
                             opening("tyre", choosing, {805, 162})}};
  // The number must be that of the scene the task is played in. With two numbers swapped, both
  // sets of gestures would wait in the wrong scene.
  add_task(script, 1, wall());
  add_task(script, 2, car_engine());
  add_task(script, 3, rack());
  add_task(script, 4, box());
  add_task(script, 5, tyre());
  return script;
}

// The function itself is passed, not a finished script, so no gestures are built by this line
// alone.
const bool kEntered = enter_script(9, garage_script);

}  // namespace
}  // namespace playthrough
