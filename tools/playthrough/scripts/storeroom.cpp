// Apart from the two that paint, every gesture ends where the hand does, as a child's would.
#include "playthrough/script.h"

namespace playthrough {
namespace {

// One screwdriver does both screw jobs, and the picture it is dragged to tells them apart:
// SV_Screw_1.png on the way out, SV_Screw_2.png on the way in. Taking out is also barred while
// SV_Stair_3.png is showing. Each glue gesture is barred by its own picture alone, so laying one
// strip leaves the other two open.
std::vector<Gesture> stair() {
  const Spot screwdriver = ready("SV_screw_driver_thumb.png");
  const Spot glue = ready("SV_glue_thumb.png");
  return {
      {"screw out", !showing("SV_Stair_3.png"), drag(screwdriver, {on("SV_Screw_1.png", kPendingOne)})},
      {"knock the step off", always(), tap(ready("SV_Stair_1.png"))},
      {"glue along", !showing("SV_glue_1.png"), drag(glue, {at(836, 450)})},
      {"glue on the right", !showing("SV_glue_2.png"), drag(glue, {at(822, 506)})},
      {"glue on the left", !showing("SV_glue_3.png"), drag(glue, {at(119, 495)})},
      {"new step", always(), drag(ready("SV_Stair_3.png"), {at(481, 459)})},
      {"screw in", always(), drag(screwdriver, {on("SV_Screw_2.png", kPendingOne)})},
      {"paint", always(),
       rub(ready("SV_brush_use_0.png"), {at(480, 395), at(105, 395), at(140, 450), at(850, 450), at(850, 395)},
           showing("SV_brush_use_1.png"))},
  };
}

// SV_bolt_thumb.png plays two parts here: first the screwdriver's target, at the end the thing
// that is dragged. The last gesture also waits for SC_glass.png to carry the kFinished tag, which
// holds it back until the glass is done with.
std::vector<Gesture> exhaust_fan() {
  return {
      {"turn a screw", always(), drag(ready("SV_screw_driver_thumb.png"), {on("SV_bolt_thumb.png", kPendingOne)})},
      {"tap the glass", always(), tap(ready("SC_glass.png"))},
      {"wipe", always(), rub(ready("SC_hanky_thumb.png"), {on("SC_Dust.png")}, showing("SC_hanky_use.png"))},
      {"bin the blade", always(), drag(ready("SC_Part_broken.png"), {at(176, 152)})},
      {"new blade", always(), drag(ready("SC_Part_Shadow_2.png"), {at(487, 282)})},
      {"bolt", showing("SC_glass.png", {.tag = kFinished}),
       drag(ready("SV_bolt_thumb.png"), {on("SV_Screw_2.png", kUnseenPendingOne)})},
  };
}

// The box is told apart by tag as well as by picture: it is opened at tag 10 of the closed picture
// and shut at tag 30 of the open one.
std::vector<Gesture> tool_box() {
  std::vector<Gesture> gestures{
      {"spray", always(), drag(ready("SC_p3_thumb_1.png"), {on("SVP_water_drop.png", kUnseenPendingOne)}, 10)},
      {"scrub", always(),
       rub(ready("SV_sponge_thumb.png"), {on("SC_PC_bubble.png", kUnseenPendingOne)}, showing("SV_sponge_use.png"))},
      {"rinse", always(),
       rub(ready("SV_spray_thumb.png"), each("SV_Tool3_Dirt_%d.png", 2), showing("SV_spray_use.png"))},
      {"open the box", showing("SV_P3_close_box.png", {.tag = 10}), tap(at(519, 372))},
      {"shut the box", showing("SV_P3_open_box.png", {.tag = 30}), tap(at(512, 353))},
  };
  // One number ties a tool to its place: 3 gives SV_Thumb_Fix_Use_3.png, dragged onto
  // SV_Thumb_Shadow_3.png. The pictures count from 1, so the loop includes 8.
  for (int number = 1; number <= 8; ++number) {
    gestures.push_back(
        {numbered("tool %d", number), always(),
         drag(ready(numbered("SV_Thumb_Fix_Use_%d.png", number)), {on(numbered("SV_Thumb_Shadow_%d.png", number))})});
  }
  return gestures;
}

std::vector<Gesture> switch_board() {
  // The three cables wait for a broom that has the kFinished tag and runs no action, and for the
  // hand to be gone. Without unseen, a broom that is already hidden would not count and the cables
  // would stay barred.
  const When swept = showing("SC_spider_net_broom_thumb.png", {.tag = kFinished, .still = true, .unseen = true}) &&
                     !showing("SV_tool_hand.png");
  return {
      {"sweep", always(),
       rub(ready("SC_spider_net_broom_thumb.png"), each("SV_4_dust_%d.png", 5), showing("SC_spider_net_broom.png"))},
      {"red cable", swept && showing("LP_Cable_1_1.png"), drag(at(265, 240), {at(313, 103)}, 4)},
      {"green cable", swept && showing("LP_Cable_2_1.png"), drag(at(333, 291), {at(425, 188)}, 4)},
      {"yellow cable", swept && showing("LP_Cable_3_1.png"), drag(at(458, 255), {at(478, 162)}, 4)},
      {"bin a lump", always(), drag(ready("SC_Dust_1.png"), {at(256, 111)})},
      {"battery", always(), drag(ready("SCR_Thumb.png"), {at(661, 185)})},
      {"switch on", showing("SCR_switch_off.png", kPendingOne), tap(at(591, 426))},
      {"tap the wire", showing("SCR_Wire.png", kPendingOne), tap(at(782, 18))},
      {"plug in", showing("SV_Long_Wire.png", {.still = true}), drag(at(871, 99), {at(491, 365)})},
  };
}

// Start and end of a drag get the same shift, so its length and direction are unchanged. The left
// piece's end, (200, 235), becomes (170, 284). Cement is rubbed on without the shift.
std::vector<Gesture> wall() {
  // Here the hand points beside its path.
  constexpr Vec2 kFingertip{-30, 49};
  // Kept unshifted, because each gesture adds kFingertip itself; adding it here as well would
  // shift the start twice.
  const Spot hammer = ready("SV_hammer_thumb.png");
  return {
      {"left piece", showing("SV_Wall_Break_1.png", kPendingOne),
       drag(hammer + kFingertip, {at(200, 235) + kFingertip})},
      {"top piece", showing("SV_Wall_Break_2.png", kPendingOne),
       drag(hammer + kFingertip, {at(504, 475) + kFingertip})},
      {"right piece", showing("SV_Wall_Break_3.png", kPendingOne),
       drag(hammer + kFingertip, {at(720, 274) + kFingertip})},
      {"cement", always(),
       rub(ready("SV_Cement_thumb_1.png"),
           {at(520, 240), at(880, 300), at(720, 400), at(300, 410), at(80, 330), at(60, 220), at(220, 270),
            at(170, 110), at(360, 90), at(640, 200), at(800, 200)},
           showing("SV_Cement_thumb_2.png"))},
      {"left part", always(), drag(ready("SV_Wall_Thumb_1.png") + kFingertip, {at(250, 282) + kFingertip})},
      {"top part", always(), drag(ready("SV_Wall_Thumb_2.png") + kFingertip, {at(493, 476) + kFingertip})},
      {"right part", always(), drag(ready("SV_Wall_Thumb_3.png") + kFingertip, {at(739, 374) + kFingertip})},
  };
}

Script storeroom_script() {
  // All five openings share this condition, so it lets through either all of them or none.
  const When choosing = scene_is("Storeroom_View") && !showing("Varne_White_Screen.png");
  Script script{
      .openings = {opening("stair", choosing, {933.236f, 363.249f}), opening("fan", choosing, {698.326f, 552}),
                   opening("tool box", choosing, {291.596f, 154.645f}),
                   opening("switch board", choosing, {363.74f, 445.807f}), opening("wall", choosing, {132.891f, 479})}};
  // The process numbers follow the order of the openings above, from 1 for the stair to 5 for the
  // wall.
  add_task(script, "Storeroom_Process_1", stair());
  add_task(script, "Storeroom_Process_2", exhaust_fan());
  add_task(script, "Storeroom_Process_3", tool_box());
  add_task(script, "Storeroom_Process_4", switch_board());
  add_task(script, "Storeroom_Process_5", wall());
  return script;
}

// The call matters, not the value: it runs while the program's globals are being initialised, in
// no fixed order against those of other source files. The script function is handed over uncalled.
// Nothing in this file can be named from outside, so no reference from elsewhere will pull it out
// of a static library.
const bool kEntered = enter_script(8, storeroom_script);

}  // namespace
}  // namespace playthrough
