// The close-ups count their touches alike, so each gesture names its close-up too.
#include "playthrough/script.h"
#include "rooms/bathroom/bathroom_view.h"

namespace playthrough {
namespace {

using bathroom::BasinStep;
using bathroom::MirrorStep;
using bathroom::TilesStep;
using bathroom::TubStep;
using bathroom::WardrobeStep;

// Picks pictures by full opacity. The rows below use it so that a piece no longer shown at that
// opacity drops out of the choice.
const Which kUnused{.opacity = kOpaque};

// A step of the close-up of this number.
template <class Step>
When awaits_in(int object, Step step) {
  // The step alone is not enough: steps of two close-ups can have the same number, and
  // CurrentObject settles which one is meant.
  return awaits(step) &&
         in<Bathroom_View>([object](const Bathroom_View& room) { return room.CurrentObject == object; });
}

// A piece that lies where it started, and has not been put anywhere yet.
const Sprite* waiting(const std::string& image, Vec2 home) {
  // Several sprites may show the same image, so the one nearest to home is taken. It must then lie
  // at exactly that point, so a piece that has been moved at all no longer counts, and home has to
  // match the room's own figures to the digit.
  const Sprite* piece = find(image, {.opacity = kOpaque, .near = home});
  return piece != nullptr && piece->position() == home ? piece : nullptr;
}
When lies(std::string image, Vec2 home) {
  return {[image = std::move(image), home] { return waiting(image, home) != nullptr; }};
}
// Makes the same search as lies, so the spot vanishes as soon as the piece leaves home, and the
// Player won't choose a drag that starts there.
Spot from(std::string image, Vec2 home) {
  return {[image = std::move(image), home]() -> std::optional<Vec2> {
    const Sprite* piece = waiting(image, home);
    return piece != nullptr ? std::optional(piece->screen_box().centre()) : std::nullopt;
  }};
}

// The maker leaves the name empty, and it is filled in here: "shelf %d" with 2 becomes "shelf 2".
// Rows join the table in number order, which is also the order in which they are first tried.
void add_numbered(Script& script, std::string_view name, int count, const std::function<Gesture(int)>& gesture) {
  for (int number = 1; number <= count; ++number) {
    Gesture made = gesture(number);
    made.name = numbered(name, number);
    script.gestures.push_back(std::move(made));
  }
}

// Called anew for each Player, and once more by play_room for the check at the end. It names no
// lasting loops, so in this room only the music may still be playing then.
Script bathroom_script() {
  // At step 0 no close-up is waiting for a touch, and the room takes the choice of an object.
  const When choosing = awaits(0);
  // Both steps are the same drag of the wrench to the same place, so one row serves for loosening
  // and tightening.
  const When unscrewing = awaits_in(1, BasinStep::Unscrew) || awaits_in(1, BasinStep::Tighten);
  // The order of the openings gives the objects their numbers, 1 for the basin to 5 for the
  // mirror, and these must agree with CurrentObject in the rows below. The points are the exact
  // positions of the indicators, as opening compares them for equality.
  Script script{
      .openings = {opening("basin", choosing, {913, 291}), opening("tub", choosing, {591, 260}),
                   opening("wardrobe", choosing, {275, 225}), opening("tiles", choosing, {540, 71}),
                   opening("mirror", choosing, {925, 519})},
      .gestures = {
          {"poke the drain", awaits_in(1, BasinStep::Rod), drag(on("BV_bfp_spoke_thumb.png"), {on("BV_bfp_tap.png")})},
          {"open the drain", awaits_in(1, BasinStep::Drain), tap(at(512, 333))},
          {"hook a lump out", awaits_in(1, BasinStep::Waste),
           drag(on("BV_bfp_waste_remover_thumb.png"), {at(512, 420)})},
          {"turn the bolt", unscrewing, drag(on("BV_bfp_wrench_thumb.png"), {at(512, 508)})},
          {"bolt off or on", awaits_in(1, BasinStep::BoltOff) || awaits_in(1, BasinStep::BoltOn),
           tap(on("BV_bfp_bolt.png"))},
          {"lid off or on", awaits_in(1, BasinStep::LidOff) || awaits_in(1, BasinStep::LidOn),
           tap(on("BV_bfp_tap_dhakkan.png"))},
          {"dirty top out", awaits_in(1, BasinStep::DirtyTop), drag(on("BV_bfp_phase_top_dirty.png"), {at(837, 219)})},
          {"new top in", awaits_in(1, BasinStep::NewTop), drag(on("BV_bfp_phase_thumb_new.png"), {at(513, 506)})},

          {"plug in", awaits_in(2, TubStep::Plug), drag(on("BV_tfp_plug_thumb.png"), {at(254, 284)})},
          {"fill the tub", awaits_in(2, TubStep::Hose),
           rub(at(860, 90), {at(636, 344)}, in<Bathroom_View>([](const Bathroom_View& room) {
                 // One above the step that the row waits for, because taking hold of the hose
                 // moves TouchStep on. If the touch didn't take, this is false at once: the finger
                 // lifts, and the row can be chosen again.
                 return room.CurrentObject == 2 && room.TouchStep == static_cast<int>(TubStep::Hose) + 1;
               }))},

          {"straighten the handle", awaits_in(3, WardrobeStep::Handle), tap(on("BV_dfp_handle_1_with_screw.png"))},
          {"drive the screw", awaits_in(3, WardrobeStep::Screw),
           drag(on("BV_dfp_scre_driver_thumb.png"), {on("BV_dfp_screw_ani_1.png")})},

          {"lay a coat", awaits_in(4, TilesStep::Coats), drag(on("BV_ctfp_trawel_empty.png"), {at(582, 351)})},

          {"new glass", awaits_in(5, MirrorStep::Glass), drag(on("BV_mfp_full_glass.png"), {at(437, 384)})},
      }};

  // One row for each crack, so a crack that is filled drops out by itself while the others stay in
  // the choice. The crack is looked up in the same way for the moment and for the target, so both
  // mean the same sprite.
  add_numbered(script, "fill crack %d", 5, [](int k) {
    const std::string crack = numbered("BV_tfp_tub_crack_%d.png", k);
    return Gesture{{},
                   awaits_in(2, TubStep::Cement) && showing(crack, kUnused),
                   drag(on("BV_tfp_trowel_empty.png"), {on(crack, kUnused)})};
  });
  // The shelves lie in a heap, and the one on top is taken first.
  add_numbered(script, "shelf %d", 3, [](int k) {
    // Shelf 1 lies at a height of 275, shelf 2 at 290 and shelf 3 at 305.
    const auto pile = [](int number) { return Vec2{452, 260 + 15.f * static_cast<float>(number)}; };
    const std::string strip = numbered("BV_dfp_strip_%d.png", k);
    // Shelf 3 has nothing above it. Shelf 2 has to wait until shelf 3 has left its place at 305,
    // and shelf 1 until shelf 2 has left 290.
    const When on_top = k == 3 ? always() : !lies(numbered("BV_dfp_strip_%d.png", k + 1), pile(k + 1));
    return Gesture{{},
                   awaits_in(3, WardrobeStep::Shelves) && lies(strip, pile(k)) && on_top,
                   drag(from(strip, pile(k)), {on(numbered("BV_dfp_strip_%d_shadow.png", k))})};
  });
  // Where the seven things lie at first, thing 1 at the head of the list. The place is part of the
  // test: a thing that isn't exactly there is not picked up.
  const std::vector<Vec2> floor{{419, 94}, {684, 37}, {803, 95}, {903, 33}, {526, 57}, {605, 93}, {289, 52}};
  add_numbered(script, "put back thing %d", 7, [floor](int k) {
    const std::string thing = numbered("BV_dfp_object_%d.png", k);
    return Gesture{{},
                   awaits_in(3, WardrobeStep::Toiletries) && lies(thing, floor[k - 1]),
                   drag(from(thing, floor[k - 1]), {on(numbered("BV_dfp_object_%d_shadow.png", k))})};
  });
  // The middles of the six beds, three in the upper row and then three in the lower: tile 4 goes
  // to beds[3], at 295, 274. They are fixed points of the scene, because the rows don't look for a
  // picture to mark the bed.
  const std::vector<Vec2> beds{{275, 429}, {503, 429}, {727, 430}, {295, 274}, {568, 273}, {833, 274}};
  add_numbered(script, "break tile %d", 6, [](int k) {
    const std::string tile = numbered("BV_ctfp_crack_tiles_%d.png", k);
    return Gesture{{},
                   awaits_in(4, TilesStep::Hammer) && showing(tile, kUnused),
                   drag(on("BV_ctfp_hammer_thumb.png"), {on(tile, kUnused)})};
  });
  add_numbered(script, "set tile %d", 6, [beds](int k) {
    const std::string tile = numbered("BV_ctfp_panel_tiles_%d.png", k);
    const Vec2 bed = beds[k - 1];
    return Gesture{
        {}, awaits_in(4, TilesStep::NewTiles) && showing(tile, kUnused), drag(on(tile, kUnused), {at(bed.x, bed.y)})};
  });
  // Each shard is a row of its own, so the Player can clear them from whatever number mischief has
  // left.
  add_numbered(script, "bin shard %d", 11, [](int k) {
    const std::string shard = numbered("BV_mfp_glass_piece_%d.png", k);
    return Gesture{{},
                   awaits_in(5, MirrorStep::Shards) && showing(shard, kUnused),
                   drag(on(shard, kUnused), {on("BV_mfp_dustbin_back.png")})};
  });
  // The bin here is a different picture from the one that takes the shards.
  add_numbered(script, "bin old side %d", 4, [](int k) {
    const std::string side = numbered("BV_mfp_broken_mirror_frame_%d.png", k);
    return Gesture{{},
                   awaits_in(5, MirrorStep::OldSides) && showing(side, kUnused),
                   drag(on(side, kUnused), {on("New_BV_mfp_dustbin_back.png")})};
  });
  // Left, right, bottom and top of the frame, around the glass at 437, 384. The order has to
  // follow the numbers of the thumbs, so thumb 3 goes to the bottom.
  const std::vector<Vec2> sides{{199, 384}, {670, 384}, {437, 96}, {437, 675}};
  add_numbered(script, "fit new side %d", 4, [sides](int k) {
    const std::string thumb = numbered("BV_mfp_new_frame_thumb_%d.png", k);
    const Vec2 side = sides[k - 1];
    return Gesture{{},
                   awaits_in(5, MirrorStep::NewSides) && showing(thumb, kUnused),
                   drag(on(thumb, kUnused), {at(side.x, side.y)})};
  });
  return script;
}

// Setting up this constant is what enters the room as level 4, before main runs. Only the function
// is stored; the script itself is built when a Player needs it.
const bool kEntered = enter_script(4, bathroom_script);

}  // namespace
}  // namespace playthrough
