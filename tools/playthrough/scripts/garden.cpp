/*
 * Describes how a finger plays the garden's five areas, from the taps that open them to the drags,
 * taps and rubs that do the work. Single gestures are written out in the list, while runs of
 * numbered pieces are added afterwards by loops through a small helper. Steps are compared by
 * number, and the areas reuse those numbers, so the picture a gesture starts on matters as much as
 * its step. The finished builder is registered at load time.
 */
#include "playthrough/script.h"
#include "rooms/garden/steps.h"

namespace playthrough {
namespace {

using namespace garden::AreaStep;

// The areas share their step numbers, so it is what a gesture starts on that tells them apart.
Script garden_script() {
  const When choosing = awaits(garden::kChoosing);
  // Only the broken tile's gesture asks for the pathway's background as well as its step and its
  // starting picture.
  const When at_pathway = showing("FG_PZ_zoom_pathway_bg.png");
  const Spot bin = at(898, 179);
  const Spot swing = on("FG_S_broken_swing.png");
  // Filling a hole is allowed both when the trowel waits and when it is held, so one gesture
  // covers the first hole and those after it. The target is a hole still tagged as pending, which
  // keeps the trowel off the filled ones.
  Script script{
      .openings = {opening("pathway", choosing, {416.05f, 352.26f}), opening("fountain", choosing, {877.39f, 462.85f}),
                   opening("grass", choosing, {683.95f, 583.68f}), opening("swing", choosing, {356.94f, 571.39f}),
                   opening("plant bed", choosing, {158.13f, 208.9f})},
      .gestures = {
          {"bin the tile", at_pathway && awaits(Pathway::BrokenTile), drag(on("FG_PZ_2_broken.png"), {bin})},
          {"pour clay", awaits(Pathway::Clay), drag(on("FG_PZ_trowel_use2.png"), {at(888, 401), at(276, 410)})},

          {"hammer the crack", awaits(Fountain::Hammer), drag(on("FG_hammer_thumb.png"), {at(534, 644)})},

          {"tap the swing", awaits(Swing::FirstTap) || awaits(Swing::SecondTap), tap(swing)},
          {"pull the rope off", awaits(Swing::BrokenRope), tap(on("FG_S_bro0ken_rope.png"))},
          {"new rope", awaits(Swing::NewRope), drag(on("FG_S_rope_thumb.png"), {at(528, 369)})},
          {"hang the seat", awaits(Swing::Seat), drag(on("FG_S_fix_swing_thumb.png"), {at(528, 369)})},

          {"cut the grass", awaits(Grass::Shears), drag(on("FG_G_shears_thumb.png"), {at(394, 373)})},
          {"sweep", awaits(Grass::Broom),
           rub(on("FG_G_broom.png"), {at(400, 240), at(600, 240)}, holding(Grass::Broom))},
          {"scoop", awaits(Grass::Dustpan), drag(on("FG_G_Dustpan.png"), {at(574, 147)})},
          {"mow", awaits(Grass::Mower), drag(on("FG_G_grass_cutter_thumb.png"), {at(105, 405)})},

          {"fill a hole", awaits(Plant::Soil) || holding(Plant::Soil),
           drag(on("FG_P_trowel_use2.png"), {on("FG_P_hole.png", {.tag = kPending})})},
          {"water", awaits(Plant::WaterCan), drag(on("FG_P_water_can.png"), {on("FG_P_deadflower.png")})},
          {"edging stone", awaits(Plant::EdgingStone),
           drag(on("FG_P_stone_thumb.png"),
                {at(671, 93), at(836, 225), at(724, 344), at(541, 491), at(266, 562), at(55, 571)})},
      }};
  // The script is captured by reference, which is sound because the helper is used only before
  // this function returns. The number goes into both the gesture's name and the piece's picture
  // name, so both formats need a place for it.
  const auto add = [&script](const char* name, int number, StepNumber step, const char* piece, const Spot& place) {
    script.gestures.push_back({numbered(name, number), awaits(step), drag(on(numbered(piece, number)), {place})});
  };
  // The slabs are numbered from 2 to 4, as their pictures are. Slab 2 goes from
  // "FG_PZ_2_fix_thumb.png" to "FG_PZ_2_clay.png".
  for (int slab = 2; slab <= 4; ++slab) {
    add("tile %d", slab, Pathway::Tiles, "FG_PZ_%d_fix_thumb.png", on(numbered("FG_PZ_%d_clay.png", slab)));
  }
  // Garbage and stones share the loop only because there are five of both. Their steps differ, and
  // a stone goes to the broken one of its own number, while garbage goes to the bin.
  for (int number = 1; number <= 5; ++number) {
    add("garbage %d", number, Fountain::Garbage, "FG_garbage_%d.png", bin);
    add("stone %d", number, Fountain::Stones, "FG_stone_full_%d.png", on(numbered("FG_stone_broken_%d.png", number)));
  }
  // The counter is raised before use, so ring 1 belongs at {606, 440} and ring 4 at {436, 302}.
  for (int number = 0; const Spot& gap : {at(606, 440), at(738, 297), at(305, 444), at(436, 302)}) {
    add("ring %d", ++number, Swing::Rings, "FG_S_ring_%d.png", gap);
  }
  return script;
}

const bool kEntered = enter_script(2, garden_script);

}  // namespace
}  // namespace playthrough
