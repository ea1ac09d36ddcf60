// Each tool works some way above the finger, so most gestures end that far below the thing they work on.
#include "playthrough/script.h"

namespace playthrough {
namespace {

// The two saw cuts start from the same picture and are told apart by their outlines. The nail ends
// 60 below its round mark and the hammer 160 below the nail, since each works that far above the
// finger. The hammer's target is asked for by tag only, so a nail that is still running an action
// can match too.
std::vector<Gesture> chair() {
  // The brush's marker rides 50 left of and 50 above the finger.
  std::vector<Spot> sensors;
  // The first element has to name Vec2: the element type of the list is deduced from it, and the
  // bare braces after it give the compiler nothing to go by.
  for (const Vec2 sensor :
       {Vec2{337.75f, 663.55f}, {485.13f, 655.36f}, {624.84f, 647.17f}, {566.5f, 572.42f},  {413.74f, 575.49f},
        {334.68f, 575.49f},     {379.97f, 496.64f}, {542.7f, 489.47f},  {616.4f, 516.1f},   {622.54f, 425.99f},
        {570.34f, 375.81f},     {412.21f, 387.07f}, {340.05f, 399.36f}, {366.92f, 308.23f}, {541.94f, 286.72f},
        {627.91f, 311.3f},      {589.53f, 221.18f}, {426.03f, 219.14f}, {344.66f, 219.14f}, {346.96f, 125.95f},
        {511.23f, 117.76f},     {591.06f, 126.98f}, {507.39f, 205.82f}, {451.36f, 295.94f}, {491.27f, 372.74f},
        {460.57f, 486.4f},      {492.04f, 571.39f}, {557.29f, 656.39f}, {410.67f, 657.41f}, {426.03f, 134.14f}}) {
    // The finger goes to the opposite side of the marker's offset, and y grows upwards: the sensor
    // at (337.75, 663.55) is reached with the finger at (387.75, 613.55).
    sensors.push_back(at(sensor.x + 50, sensor.y - 50));
  }
  return {
      {"saw the top", showing("SRV_out_line_1.png", kUnseenPendingOne), drag(ready("SRV_saw.png"), {at(542, 585)})},
      {"saw the foot", showing("SRV_out_line_2.png", kUnseenPendingOne), drag(ready("SRV_saw.png"), {at(551, 150)})},
      {"paint", always(), rub(ready("SRV_brush_use_0.png"), sensors, showing("SRV_brush_use_1.png"))},
      {"knock the panel out", always(), tap(ready("SV_cut_part.png"))},
      {"new panel", always(), drag(ready("SV_full_part.png"), {at(473, 440)})},
      {"a nail", always(), drag(ready("SRV_P1_Nail_00.png"), {on("Tool_1_round.png", kPendingOne) + Vec2{0, -60}})},
      {"hammer", always(),
       drag(ready("SRV_hammer.png"), {on("SRV_P1_Nail_02.png", {.tag = kPending}) + Vec2{0, -160}})},
  };
}

std::vector<Gesture> map_board() {
  // The order is the link to the pictures: the first slot belongs to SRV_Thumb_1.png and the
  // eighth to SRV_Thumb_8.png. Moving an entry sends two or more pictures to the wrong place.
  const Vec2 slots[] = {{724.297f, 493.375f}, {309.788f, 311.655f}, {518, 561.276f},      {760.301f, 281.149f},
                        {530.087f, 274.054f}, {409.043f, 451.304f}, {639.685f, 405.185f}, {300.88f, 522.848f}};
  std::vector<Gesture> gestures;
  for (int number = 1; const Vec2 slot : slots) {
    // The finger stops 20 right of and 80 below the slot: picture 1, bound for (724.297, 493.375),
    // is let go at (744.297, 413.375).
    gestures.push_back({numbered("picture %d", number), always(),
                        drag(ready(numbered("SRV_Thumb_%d.png", number)), {at(slot.x + 20, slot.y - 80)})});
    ++number;
  }
  // The marker's tip is 40 right of and 90 above the finger, the cutter's 50 left of and 100 above.
  const Spot upright = on("SRV_mark_line_1.png", kPendingOne);
  // Both lines are kept without an offset because two tools share them. For a line at x = 300 the
  // marker's finger goes to 260 and the cutter's to 350.
  const Spot level = on("SRV_mark_line_2.png", kPendingOne);
  gestures.insert(
      gestures.end(),
      {
          {"mark an upright", always(), drag(ready("SVP_Marker.png"), {upright + Vec2{-40, -90}})},
          {"mark a level", always(), drag(ready("SVP_Marker.png"), {level + Vec2{-40, -90}})},
          {"cut an upright", always(), drag(ready("SRV_Thumb_wood_cutter.png"), {upright + Vec2{50, -100}})},
          {"cut a level", always(), drag(ready("SRV_Thumb_wood_cutter.png"), {level + Vec2{50, -100}})},
          {"glue", always(), drag(ready("SRV_Glue.png"), {at(560, 330)})},
      });
  return gestures;
}

// Both broken halves go to the same point, (870, 41). The glue and the new shelf share x = 522,
// with the shelf let go 30 lower than the glue.
std::vector<Gesture> book_cupboard() {
  const Vec2 shelf[] = {{472.787f, 590.815f}, {506.103f, 590.075f}, {542.381f, 591.556f}, {577.178f, 590.075f}};
  std::vector<Gesture> gestures{
      {"bin the right half", always(), drag(ready("SRV_P3_Thumb_part_1.png"), {at(870, 41)})},
      {"bin the left half", always(), drag(ready("SRV_P3_Thumb_part_2.png"), {at(870, 41)})},
      {"glue", always(), drag(ready("SRV_fevicol.png"), {at(522, 485)})},
      {"new shelf", always(), drag(ready("SRV_new_part_panel.png"), {at(522, 455)})},
      {"pick the dirt out", always(), drag(ready("SRV_tweezers.png"), {at(617, 210)})},
  };
  // As with the pictures of the map board, the place in the list gives the book's number, so the
  // order of the shelf's slots must match SCR_book_use_1.png to SCR_book_use_4.png.
  for (int number = 1; const Vec2 slot : shelf) {
    // Book 1, bound for (472.787, 590.815), is let go at (482.787, 460.815): 10 to the right and
    // 130 below.
    gestures.push_back({numbered("book %d", number), always(),
                        drag(ready(numbered("SCR_book_use_%d.png", number)), {at(slot.x + 10, slot.y - 130)})});
    ++number;
  }
  return gestures;
}

// The screwdriver works 60 above the finger, so both screw gestures aim that far below the screw.
// They start from the same picture and differ only in their target, SRV_screw_01.png before the
// repair and SRV_screw_03.png after it.
std::vector<Gesture> lamp() {
  return {
      {"unscrew", always(),
       drag(ready("SV_screw_driver_thumb.png"), {on("SRV_screw_01.png", kPendingOne) + Vec2{0, -60}})},
      {"tap the glass", always(), tap(ready("SRV_Glass_Break_up_part.png"))},
      {"tap the light", always(), tap(ready("SRC_light.png"))},
      {"dust", always(),
       rub(ready("SCR_towel.png"), {at(450, 300), at(550, 290), at(500, 250), at(520, 330)},
           showing("SCR_towel_use.png"))},
      {"new light", always(), drag(ready("SC_Light_Panel.png"), {at(516, 303)})},
      {"new cover", always(), drag(ready("SCR_Up_Part.png"), {at(516, 303)})},
      {"screw in", always(),
       drag(ready("SV_screw_driver_thumb.png"), {on("SRV_screw_03.png", kPendingOne) + Vec2{0, -60}})},
  };
}

std::vector<Gesture> laptop() {
  const Vec2 slots[] = {{494.34f, 249.86f}, {663.22f, 248.83f}, {690.86f, 288.77f}, {578.78f, 287.74f}};
  std::vector<Gesture> gestures{
      {"tap the cracked screen", always(), tap(ready("SRV_P5_crack_screen.png"))},
      {"new screen", always(), drag(ready("SRV_P5_new_screen.png"), {at(466, 381)})},
      {"plug in", always(), drag(ready("SRV_charger_panel.png"), {at(257, 257)})},
      {"switch on", always(), tap(ready("SRV_Swich_1.png"))},
  };
  // Slot and number advance together, so the first slot takes SRV_Panal_1.png and the fourth
  // SRV_Panal_4.png.
  for (int number = 1; const Vec2 slot : slots) {
    // The keys have no sideways offset: key 1, bound for (494.34, 249.86), is let go straight
    // below it at (494.34, 169.86).
    gestures.push_back({numbered("key %d", number), always(),
                        drag(ready(numbered("SRV_Panal_%d.png", number)), {at(slot.x, slot.y - 80)})});
    ++number;
  }
  return gestures;
}

Script studyroom_script() {
  // The condition is the same for each opening, so it says when a task may be chosen but not which
  // one.
  const When choosing = scene_is("Studyoom_View") && !showing("Varne_White_Screen.png");
  Script script{.openings = {opening("chair", choosing, {368.739f, 326.804f}),
                             opening("map board", choosing, {383.728f, 632.623f}),
                             opening("book cupboard", choosing, {177.776f, 426.67f}),
                             opening("lamp", choosing, {589.202f, 513.71f}),
                             opening("laptop", choosing, {441.343f, 496.264f})}};
  // Each scene name must be paired with the gestures made for it. The numbers run in the order of
  // the openings, from 1 for the chair to 5 for the laptop.
  add_task(script, "Studyroom_Process_1", chair());
  add_task(script, "Studyroom_Process_2", map_board());
  add_task(script, "Studyroom_Process_3", book_cupboard());
  add_task(script, "Studyroom_Process_4", lamp());
  add_task(script, "Studyroom_Process_5", laptop());
  return script;
}

// Initialising this constant is what enters the script, before anything asks for its value. The
// number differs from the ones the other rooms' scripts pass.
const bool kEntered = enter_script(3, studyroom_script);

}  // namespace
}  // namespace playthrough
