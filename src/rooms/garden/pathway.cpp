#include "rooms/garden/pathway.h"

#include <array>

namespace garden {
namespace {

struct Hole {
  // In its pictures' names. Slab 1 is sound.
  int slab;
  Vec2 at;
  Vec2 proxy;
  Vec2 pour_from;
  Vec2 tile_waits_at;
};

constexpr std::array<Hole, 3> kHoles{{{2, {276.34f, 410.63f}, {263, 467}, {300, 530}, {599.51f, 82.94f}},
                                      {3, {463.64f, 401.41f}, {462, 458}, {507, 540}, {739.98f, 80.9f}},
                                      {4, {888.13f, 401.41f}, {865, 452}, {901, 548}, {875.85f, 81.92f}}}};

constexpr char kMended[] = "FG_fix_pathway.png";

}  // namespace

PathwayLayer::PathwayLayer(RoomView& room, Sprite* room_sprite, Trays& trays)
    : Area(room, "FG_PZ_zoom_pathway_bg.png", room_sprite),
      dustbin_(trays.dustbin),
      trowel_(trays.clay.pathway_trowel),
      cement_(add_spray(*trowel_, "CementV4.plist", {41.45f, 33.79f})),
      TileTray(add_tray_layer(room)) {
  Sprites tiles;
  for (const Hole& hole : kHoles) {
    add_sprite(numbered("FG_PZ_%d_empty.png", hole.slab), hole.at);
    patches_.push_back(add_sprite(numbered("FG_PZ_%d_clay.png", hole.slab), hole.at, {.opacity = 0}));
    laid_tiles_.push_back(add_sprite(numbered("FG_PZ_%d_fix.png", hole.slab), hole.at, {.visible = false}));
    proxies_.push_back(add_proxy(hole.proxy));
    tiles.push_back(TileTray->add_sprite(numbered("FG_PZ_%d_fix_thumb.png", hole.slab), hole.tile_waits_at));
  }
  tiles_ = room.add_pieces(tiles);
  broken_tile_ = room.add_tool({.piece = add_sprite("FG_PZ_2_broken.png", kHoles[0].at)});
  preload_image(kMended);

  room.on_come(Come::Pathway, [this] {
    pop_open();
    bring_dustbin();
  });
  room.on_out(Out::BrokenTile, room.departure({dustbin_.layer}, Come::Clay));
  room.on_come(Come::Clay, [this, &trays] {
    trays.clay.bring(trowel_, 0);
    await_clay(1);
  });
  room.on_out(Out::Clay, [this, &trays] { trays.clay.take_away(trowel_, Come::Tiles); });
  room.on_come(Come::Tiles, [this] { bring_tiles(); });
  room.on_out(Out::Pathway, [this] { finish(change_image(kMended)); });
}

// The target is not the bin, but the tile's unseen copy above it.
void PathwayLayer::bring_dustbin() {
  room_.bring_in({dustbin_.layer}, 1);
  await_drag(2, {.step = AreaStep::Pathway::BrokenTile,
                 .tools = {broken_tile_},
                 .tip = Vec2{},
                 .targets = {dustbin_.tile},
                 .hint = move_hint({261, 406}, {898, 179}),
                 .on_pick = [this] { dustbin_.BinWobble(); },
                 .on_move = small_tip(),
                 .on_hit = [this] { Tool1_Action(); }});
}

// The copy takes over, and drops into the bin.
void PathwayLayer::Tool1_Action() {
  Sprite* copy = dustbin_.tile;
  broken_tile_->use->run(jump_to(copy->position(), 0.5, {.height = 80}), hide());
  copy->run(wait(0.5), show(), move_by({0, -150}, 0.5), randompart(copy), room_.out(Out::BrokenTile));
}

// This hint always takes a second to come, even when the trowel can be picked up sooner.
void PathwayLayer::await_clay(Seconds unlock_delay) {
  ToolReturn slow_hint = room_.style.tool_return;
  slow_hint.hint_after = 1;
  room_.await_drag({.step = AreaStep::Pathway::Clay,
                    .tools = {trowel_},
                    .tip = Vec2{},
                    .targets = proxies_,
                    .done_tag = kDone,
                    .hint = tap_hint({895.81f, 157.7f}),
                    .on_pick = [this] { room_.arrows.mark_pending(patches_); },
                    .on_move = small_tip(),
                    .on_hit = [this](Tool&, std::size_t hole) { Tool2_Action(hole); },
                    .hint_delay = 1,
                    .unlock_delay = unlock_delay,
                    .tool_return = slow_hint});
}

// Clay dribbles off the trowel as it is drawn down the hole.
void PathwayLayer::Tool2_Action(std::size_t hole) {
  Sprite* patch = patches_[hole];
  patch->set_tag(kDone);
  room_.arrows.HideAllArrow();
  const Action refill = sequence([this] { await_clay(0.6); }, quietly_home(*trowel_));
  cement_->run(wait(1), show(), wait(2), hide());
  patch->run(wait(1), fade_in(2));
  trowel_->use->run(jump_to(kHoles[hole].pour_from, 1, {.height = 80}), sound("Cement.mp3"), move_by({20, -130}, 2),
                    randompart(patch), patches_.first_pending() ? refill : room_.out(Out::Clay));
}

void PathwayLayer::bring_tiles() {
  const auto show_hole = [this](Tool& tile) {
    room_.hand.HandTapEffect(kHoles[tile.index].at, {.pulse = Pulse{0.9f, 1}});
  };
  room_.bring_in({TileTray});
  await_pieces(1, {.step = AreaStep::Pathway::Tiles,
                   .tools = tiles_,
                   .targets = proxies_,
                   .paired = true,
                   .hint = move_hint({587, 172}, {297, 375}),
                   .on_pick = show_hole,
                   .on_hit = [this](Tool& tile) { Tool3_Action(tile); }});
}

// A new tile hops onto its clay.
void PathwayLayer::Tool3_Action(Tool& tile) {
  Sprite* laid = laid_tiles_[tile.index];
  room_.hand.HideHand();
  audio::play("item_dust.mp3");
  tile.use->run(jump_to(laid->position(), 0.5, {.height = 150}), hide(), [laid] { laid->set_visible(true); });
  next_piece(laid->position(), tiles_, Out::Pathway);
}

}  // namespace garden
