/*
 * Mends the floor in three stages: the hammer breaks six cracked tiles, the trowel lays three
 * coats of cement, and two panels bring three new tiles each. A stage starts with a Come, whose
 * handler awaits a drag; the hit is counted, and either the same touch is awaited again or the
 * next stage is called. The cracked tiles are still needed after they have faded, as the places
 * where the new ones go.
 */
#include "rooms/bathroom/tiles.h"

#include <algorithm>
#include <array>

namespace bathroom {
namespace {

constexpr Vec2 kBed{582, 351};
// The cement on the floor after each coat.
const std::array<const char*, 3> kCoats{"BV_ctfp_cement_apply_frame_2.png", "BV_ctfp_cement_apply_frame_3.png",
                                        "BV_ctfp_final_plaster.png"};

// Each panel of three tiles rises from below the floor.
Nodes panel_with(Sprite* panel, const Sprites& tiles, std::size_t first) {
  // `first` is 0 or 3, which splits the six tiles between the two panels; the list must reach as
  // far as first + 2.
  return {panel, tiles[first], tiles[first + 1], tiles[first + 2]};
}

}  // namespace

Tiles::Tiles(RoomView& room, Shared& shared, Overlay overlay)
    : Repair(room, shared, 4, "BV_ctfp_bathroom_tiles_part_bg.png", std::move(overlay)) {
  // This order is the index that ties everything together: bed 0 at {275, 429} has cracked tile 0,
  // chips 0 and new tile 0, whose picture is number 1.
  const std::vector<Vec2> beds{{275, 429}, {503, 429}, {727, 430}, {295, 274}, {568, 273}, {833, 274}};
  cracked_ = add_sprites("BV_ctfp_crack_tiles_%d.png", beds);
  for (const Vec2 bed : beds) {
    chips_.push_back(add_particles(layer(), "BV_stone_v4.plist", bed, {.scale = 1.5f, .visible = false}, kForever));
  }
  add_tray();
  frame_ = add_sprite("BV_ctfp_cement_apply_frame_1.png", kBed, {.scale = 0, .visible = false});
  // Waits at y -414 and rises by 500 to 86. The same panel serves twice, so the positions of the
  // first three tiles repeat for the last three.
  panel_ = add_sprite("BV_ctfp_panel.png", {512, -414}, {.visible = false});
  panel_tiles_ =
      add_sprites("BV_ctfp_panel_tiles_%d.png",
                  {{305, -416}, {503, -416}, {699, -416}, {305, -416}, {503, -416}, {699, -416}}, {.visible = false});
  for (std::size_t k = 0; k < panel_tiles_.size(); ++k) {
    new_tiles_.push_back(room.add_tool(
        layer(),
        {.piece = panel_tiles_[k], .use = numbered("BV_ctfp_new_tiles_%d.png", static_cast<int>(k) + 1), .index = k}));
  }
  hammer_ = room.add_tool(layer(), {.thumb = "BV_ctfp_hammer_thumb.png",
                                    .use = "BV_ctfp_hammer_use.png",
                                    .waits_at = {1355, 175},
                                    .look = {.visible = false}});
  bucket_ = add_sprite("BV_ctfp_bucket.png", {1350, 140}, {.visible = false});
  trowel_ = {.tool = room.add_tool(layer(), {.thumb = "BV_ctfp_trawel_empty.png",
                                             .use = "BV_ctfp_trawel_cement.png",
                                             .waits_at = {1380, 307},
                                             .look = {.visible = false}}),
             .blob = add_sprite("BV_new_trower_cement.png", {1380, 307}, {.visible = false}),
             .loaded = "BV_ctfp_trawel_cement.png",
             .empty = "BV_ctfp_trawel_empty.png"};
  // These pictures are swapped in while an action plays, so they are loaded beforehand.
  for (const std::string& frame : frames("New_hammer_use_%d.png", 1, 3)) preload_image(frame);
  for (const char* coat : kCoats) preload_image(coat);

  on_come(Come::Hammer, {tray_, hammer_->thumb}, [this] { await_hammer(); });
  on_out(Come::Hammer, {tray_, hammer_->thumb});
  on_come(Come::Bucket, {bucket_, trowel_.tool->thumb}, [this] { await_trowel(); });
  on_out(Come::Bucket, {bucket_, trowel_.tool->thumb});
  on_come(
      Come::FirstPanel, panel_with(panel_, panel_tiles_, 0), [this] { await_tiles(); }, kFromBelow);
  on_out(Come::FirstPanel, panel_with(panel_, panel_tiles_, 0), kFromBelow);
  on_come(
      Come::SecondPanel, panel_with(panel_, panel_tiles_, 3), [this] { await_tiles(); }, kFromBelow);
  on_out(Come::SecondPanel, panel_with(panel_, panel_tiles_, 3), kFromBelow);
}

void Tiles::begin() { room_.ToolCome(Come::Hammer); }

void Tiles::await_hammer() {
  room_.await_drag({.step = TilesStep::Hammer,
                    .tools = {hammer_},
                    .tray = tray_,
                    .targets = cracked_,
                    .done_tag = kDone,
                    .hint = [this] { hint_from_tray(cracked_); },
                    .on_hit = [this](Tool&, std::size_t index) { break_tile(*cracked_[index], index); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

// Two blows, a spray of chips, and the cracked tile crumbles away.
void Tiles::break_tile(Node& tile, std::size_t index) {
  // Marked at once and not after the fade, so that the hint, which looks for the first opaque
  // tile, already passes on to the next.
  tile.set_opacity(kUsed);
  ++BrokenTileCount;
  const Action blows = repeat(2, animate(frames("New_hammer_use_%d.png", 1, 3), 0.25));
  hammer_->use->run(jump_to(tile.position() + Vec2{0, -33}, 0.5, {.height = 100}), blows,
                    change_image("BV_ctfp_hammer_use.png"), return_home(*hammer_));
  // The chips show from 1 to 1.25 s and from 1.75 to 2 s, and the tile fades from 0.5 to 2 s, so
  // both are over when the next touch is allowed at 2.6 s.
  chips_[index]->run(wait(1), show(), wait(0.25), hide(), wait(0.5), show(), wait(0.25), hide());
  tile.run(wait(0.5), room_.work_sound.looping("ice_ball_hammer.mp3"), fade_out(1.5), room_.work_sound.stopping(),
           hide());

  if (BrokenTileCount < 6) {
    room_.after(2.6, room_.again());
    return;
  }
  // The 1.1 s let the hammer's 1 s slide end before the bucket comes.
  room_.run(wait(2.6), room_.burst.at(kBed), out(Come::Hammer), wait(1.1), come(Come::Bucket));
}

// Until the first coat the cement has no size: the trowel must cover the middle of the bed.
void Tiles::await_trowel() {
  // Each pick has to show the loaded trowel again, since spread() left it with the empty picture.
  room_.await_drag({.step = TilesStep::Coats,
                    .tools = {trowel_.tool},
                    .targets = {frame_},
                    .hint = [this] { move_hint(kByTheTray, hand_on(frame_)); },
                    .on_pick = [this] { trowel_.tool->use->set_image(trowel_.loaded); },
                    .on_hit = [this] { lay_coat(); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

void Tiles::lay_coat() {
  // The coat is read before the count goes up: indexes 0, 1 and 2, with CoatCount at 3 after the
  // last. A fourth call would make at() throw.
  const char* coat = kCoats.at(CoatCount++);
  // On the first coat the bed grows from nothing between 0.8 and 0.9 s with its starting picture,
  // and the coat's own picture replaces it at 1 s. Later coats find it at full size, so only the
  // picture changes.
  frame_->run(wait(0.8), show(), scale_to(1, 0.1));
  spread(trowel_, {691, 450}, {628, 396}, kBed, [this, coat] { frame_->set_image(coat); });

  if (CoatCount < 3) {
    room_.after(1.6, room_.again());
    return;
  }
  room_.run(wait(1.6), room_.burst.at(kBed), out(Come::Bucket), wait(1.1), come(Come::FirstPanel));
}

// Each new tile fits its own bed only.
void Tiles::await_tiles() {
  room_.await_drag({.step = TilesStep::NewTiles,
                    .tools = new_tiles_,
                    .targets = cracked_,
                    .paired = true,
                    .hint =
                        [this] {
                          if (const Sprite* tile = panel_tiles_.first_opaque()) {
                            // Turns the pointer back into an index to find the tile's bed; the
                            // search cannot miss, as the pointer comes from this same list.
                            const std::size_t k = std::ranges::find(panel_tiles_, tile) - panel_tiles_.begin();
                            move_hint(hand_on(tile), hand_on(cracked_[k]));
                          }
                        },
                    .on_hit = [this](Tool& tile, std::size_t bed) { set_tile(tile, *cracked_[bed]); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

void Tiles::set_tile(Tool& tile, Node& bed) {
  tile.thumb->set_opacity(kUsed);
  ++NewTileCount;
  // There is no hide() after the hop, unlike in Mirror::fit_side(): this sprite stays on the bed
  // as the new tile.
  tile.use->run(jump_to(bed.position(), 0.5, {.height = 50}));
  shared_.DelayCarrier->run(wait(0.4), sound("Pluck.mp3"));

  // Counts 1, 2, 4 and 5 only ask for another tile; 3 changes the panels and 6 ends the repair.
  if (NewTileCount == 3) {
    room_.run(wait(0.6), out(Come::FirstPanel), wait(1.1), come(Come::SecondPanel));
  } else if (NewTileCount == 6) {
    room_.run(wait(0.6), room_.burst.at(frame_), out(Come::SecondPanel), wait(1.1), [this] { popup_close_method(); });
  } else {
    room_.after(0.6, room_.again());
  }
}

}  // namespace bathroom
