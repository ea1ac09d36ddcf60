/*
 * Builds the script that plays the bedroom through: five openings that start a job, and a flat
 * list of gestures, each a condition paired with a tap, drag or rub. Apart from the confirming
 * tap, a gesture is tied to a step of the room, so the list needs no cursor of its own. Spots are
 * functions, so a place can be worked out from the scene as it stands when asked for. Loading the
 * program hands the builder function to the registry through the constant at the end.
 */
#include "playthrough/script.h"
#include "rooms/bedroom/steps.h"

namespace playthrough {
namespace {

using bedroom::Step;

// The marker a nail goes to is tested for and aimed at with this same filter, so the condition and
// the drag can't disagree about which marker is meant.
const Which kPendingOne{.tag = kPending};

// The TipMarker rides this far from the finger.
constexpr Vec2 kSprayTip{-40, 80};
// This is subtracted from the hole's position, so the negative y puts the finger 70 higher: the
// hole at {552, 522} is filled with the finger at {552, 592}.
constexpr Vec2 kFillerTip{0, -70};

// The first of these spots whose picture is still to be worked on, with the finger set off by `tip`.
Spot first_pending(std::vector<std::pair<std::string, Vec2>> spots, Vec2 tip) {
  // The list and the tip are captured by value because the spot outlives this call. The search
  // runs afresh at each lookup, so the target moves on by itself once a picture loses its pending
  // tag or is no longer shown.
  return {[spots = std::move(spots), tip]() -> std::optional<Vec2> {
    const Scene& scene = *director().running_scene();
    for (const auto& [image, point] : spots) {
      const Sprite* sprite = find(image, {.unseen = true, .near = point});
      // Several entries share one picture name, so the sprite found must stand exactly on the
      // listed point. The comparison has no tolerance: an entry whose coordinates differ at all
      // from the sprite's is passed over without a word.
      if (sprite != nullptr && sprite->position() == point && sprite->tag() == kPending && sprite->shown()) {
        // A termite at {552, 542} with the tip {-40, 80} gives {592, 462} in the scene, which is
        // then turned into screen coordinates.
        return scene.to_screen(point - tip);
      }
    }
    // With nothing left to work on there is no place to give, which is an ordinary outcome and not
    // an error.
    return std::nullopt;
  }};
}

// A tool that waits to be picked up, or that rests where it last worked and follows the next finger anywhere.
void add_resting_tool(std::vector<Gesture>& gestures, const std::string& name, Step step, const std::string& tool,
                      const Spot& target) {
  gestures.push_back({"pick up the " + name, awaits(step), drag(on(tool), {target})});
  // Once the tool is held, its picture is not looked up again. The stroke begins 30 off the target
  // in x and y, so the finger still travels a little before it arrives.
  gestures.push_back({"carry on with the " + name, holding(step), drag(target + Vec2{30, 30}, {target})});
}

Script bedroom_script() {
  const When choosing = awaits(Step::Choose);
  const Spot bin = at(918, 110);
  // This is the one condition here that names no step, so a single gesture confirms the pot as
  // well as the bedsheet.
  const When tick_shows = showing("done_btn.png", {.still = true});
  Script script{
      .openings = {opening("clock", choosing, {255, 597}), opening("frame", choosing, {457, 553}),
                   opening("bed", choosing, {435, 282}), opening("pot", choosing, {851, 301}),
                   opening("drawer", choosing, {927, 144})},
      .gestures = {
          {"bin the old nail", awaits(Step::OldNail), drag(on("fix_nail_Varne.png"), {bin})},
          {"bin the broken side", awaits(Step::BrokenStrip), drag(on("broken_strip_Varne.png"), {bin})},
          {"fit the new side", awaits(Step::NewStrip), drag(on("fix_frame_strip_Varne.png"), {at(651, 386)})},
          {"place a nail", awaits(Step::Nails) && showing("Tool_1_round.png", kPendingOne),
           drag(on("nail_Varne.png", {.near = Vec2{866, 192}}), {on("Tool_1_round.png", kPendingOne)})},
          {"hammer a nail", awaits(Step::Hammer),
           drag(on("hammer_thumb_Varne.png"), {below(on("nail_Varne.png", kPendingOne), 140)})},
          {"dust the photo", awaits(Step::Towel),
           rub(on("towel_Varne.png"), {at(472, 380), at(420, 300), at(520, 460), at(400, 440), at(540, 300)},
               holding(Step::Towel))},

          {"glue the pot", awaits(Step::Glue), drag(on("solution_tube_Varne.png"), {at(475, 363)})},
          {"try a pot", awaits(Step::PotDesign), tap(on("thumb_0003_flower_pot_thumb2_Varne.png"))},
          {"try a sheet", awaits(Step::SheetDesign), tap(on("thumb_0001_bedsheet_thumb4_Varne.png"))},
          {"confirm the design", tick_shows, tap(on("done_btn.png"))},

          {"take the glass off", awaits(Step::GlassOff), tap(on("GLASS_Varne.png"))},
          {"unscrew", awaits(Step::Screwdriver),
           drag(on("screwdriver_Varne.png"), {below(on("screw1_Varne.png"), 80)})},
          {"tap the broken hand off", awaits(Step::BrokenHand), tap(on("broken_hand_Varne.png"))},
          {"fit the new hand", awaits(Step::NewHand), drag(on("fix_hand_thumb_Varne.png"), {at(520, 398)})},
          {"glass back", awaits(Step::GlassBack), drag(on("GLASS_Varne.png"), {at(513, 350)})},
          {"turn the clock", awaits(Step::TurnClock), tap(at(545, 333))},
          {"open the door", awaits(Step::OpenDoor), tap(on("back_door_Varne.png"))},
          {"tap the old battery out", awaits(Step::OldCell), tap(on("broken_cell_Varne.png"))},
          {"new battery", awaits(Step::NewCell), drag(on("new_cell_Varne.png"), {at(513, 334)})},
          {"shut the door", awaits(Step::ShutDoor), tap(on("back_door_Varne.png"))},

          {"open the tear", awaits(Step::OpenTear), tap(on("mattress_hole1_Varne.png"))},
          {"stuff the tear", awaits(Step::Cotton), drag(on("white_cotton_in_Varne.png"), {at(525, 365)})},
          {"close the tear", awaits(Step::CloseTear), tap(on("mattress_hole3_Varne.png"))},
          {"stitch", awaits(Step::Needle), drag(on("needle_thumb_Varne.png"), {on("mattress_hole4_Varne.png")})},

          // The brush paints 70 to the left of the finger, over each sensor in turn.
          {"paint", awaits(Step::Brush),
           rub(on("paint_brush_Varne.png"),
               {at(595, 537), at(655, 519), at(622, 481), at(500, 519), at(801, 568), at(674, 405), at(725, 404),
                at(687, 349), at(753, 364), at(522, 336), at(581, 322), at(545, 288), at(669, 250), at(719, 202),
                at(675, 183), at(381, 428), at(431, 452), at(457, 403), at(371, 274), at(419, 262), at(389, 224)},
               holding(Step::Brush))},
      }};
  // The four pieces share a step, and the number ties a piece to its place: piece 3 is taken from
  // "3thumb_Varne_Panel.png" to "3_Shadow_Varne.png".
  for (int number = 1; number <= 4; ++number) {
    script.gestures.push_back(
        {numbered("pot piece %d", number), awaits(Step::PotPieces),
         drag(on(numbered("%dthumb_Varne_Panel.png", number)), {on(numbered("%d_Shadow_Varne.png", number))})});
  }
  add_resting_tool(script.gestures, "spray", Step::Spray, "termite_kill_spray_Varne.png",
                   first_pending({{"termite_Varne.png", {552, 542}},
                                  {"termite_Varne.png", {364, 447}},
                                  {"termite_Varne.png", {320, 278}},
                                  {"termite_Varne.png", {622, 224}}},
                                 kSprayTip));
  // The order of this list is the order of work, whatever the picture names suggest: the hole at
  // {475, 320} comes before the one at {640, 381}.
  add_resting_tool(script.gestures, "filler", Step::Filler, "wood_filler_Varne.png",
                   first_pending({{"big_white_hole_Varne.png", {552, 522}},
                                  {"1white_hole_Varne.png", {352, 430}},
                                  {"big_white_hole_Varne.png", {321, 258}},
                                  {"big_white_hole_Varne.png", {475, 320}},
                                  {"2white_hole_Varne.png", {640, 381}},
                                  {"3white_hole_Varne.png", {619, 213}}},
                                 kFillerTip));
  return script;
}

// The constant exists for the call that initialises it at load time. Nothing outside can refer to
// this file's names, so if it were put in a static library, the linker could leave it out and the
// script would not be entered.
const bool kEntered = enter_script(10, bedroom_script);

}  // namespace
}  // namespace playthrough
