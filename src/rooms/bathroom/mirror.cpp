/*
 * Runs the mirror's repair as a chain: shards into a bin, glass into the frame, old sides into a
 * second bin, then four new sides one at a time. The constructor registers what each Come brings
 * in, and the handler awaits the matching drag. The last hit of a stage starts the next Come, and
 * the counters decide which hit is the last. FrameIndex picks the side that the NewSide handler
 * brings, so it must be set before that Come.
 */
#include "rooms/bathroom/mirror.h"

namespace bathroom {
namespace {

constexpr Vec2 kGlass{437, 384};
constexpr Vec2 kBinMouth{860, 250};
constexpr Vec2 kInTheBin{860, 233};
constexpr Vec2 kAboveTheBin{850, 233};

}  // namespace

Mirror::Mirror(RoomView& room, Shared& shared, Overlay overlay)
    : Repair(room, shared, 5, "BV_mfp_mirror_fixing_part_bg.png", std::move(overlay)) {
  // Stays invisible: it marks where the new glass must be dropped and where the hint ends.
  GlassTarget = add_sprite("CloseNormal.png", kGlass, {.scale = 3, .visible = false});
  add_sprite("BV_mfp_full_glass_back_frame.png", kGlass);
  // The bin waits at x 1360 and slides by -500 to 860, while its contents sit hidden at the
  // working spot from the start. Keep one point for each shard: bin_piece() looks up the shard's
  // index in this list and takes the list's length as the total.
  glass_bin_ = add_bin("BV_mfp_dustbin", {1360, 150}, "BV_mfp_glass_piece_%d.png",
                       {{850, 148},
                        {920, 160},
                        {865, 160},
                        {855, 160},
                        {858, 180},
                        {860, 160},
                        {855, 160},
                        {858, 153},
                        {843, 156},
                        {860, 148},
                        {881, 160}},
                       0.9f);
  frame_bin_ = add_bin("New_BV_mfp_dustbin", {1380, 138}, "BV_mfp_thumb_frame_%d.png",
                       {{912, 158}, {914, 178}, {835, 121}, {881, 147}}, 1);
  shards_ = room.add_pieces(add_sprites("BV_mfp_glass_piece_%d.png", {{526, 336},
                                                                      {445.963f, 335.529f},
                                                                      {523.519f, 409.519f},
                                                                      {533.519f, 479},
                                                                      {519, 245.481f},
                                                                      {345, 351.519f},
                                                                      {338, 258},
                                                                      {520, 528},
                                                                      {380.963f, 537.037f},
                                                                      {508.963f, 535.519f},
                                                                      {342, 487.519f}}));
  old_sides_ = room.add_pieces(
      add_sprites("BV_mfp_broken_mirror_frame_%d.png", {{206, 384}, {667, 384}, {437, 99}, {437, 670}}));
  full_glass_ = add_sprite("BV_mfp_full_glass.png", kGlass, {.visible = false});
  add_sprite("BV_mfp_full_glass_up_frame.png", kGlass);
  small_glass_ = room.add_tool(
      layer(), {.thumb = "BV_mfp_full_glass.png", .waits_at = {1360, 180}, .look = {.scale = 0.7f, .visible = false}});
  new_sides_ =
      add_sprites("BV_mfp_new_frame_%d.png", {{199, 384}, {670, 384}, {437, 96}, {437, 675}}, {.visible = false});
  // The index is read before the push, so thumb number 1 gets index 0, which is also its side's
  // place in new_sides_.
  for (const Vec2 waits_at : {Vec2{1420, 233}, {1420, 233}, {1325, 50}, {1325, 50}}) {
    const int number = static_cast<int>(side_thumbs_.size()) + 1;
    side_thumbs_.push_back(room.add_tool(layer(), {.thumb = numbered("BV_mfp_new_frame_thumb_%d.png", number),
                                                   .waits_at = waits_at,
                                                   .look = {.visible = false},
                                                   .index = side_thumbs_.size()}));
  }

  on_come(Come::Bin, glass_bin_.halves(), [this] { await_binning(MirrorStep::Shards, shards_, glass_bin_); });
  // Only the halves come in, but the contents show by the time the bin leaves, and must slide out
  // with it.
  on_out(Come::Bin, glass_bin_.full());
  on_come(Come::Glass, {small_glass_->thumb}, [this] { await_glass(); });
  // The glass stays; what leaves as the second group is the bin of old sides.
  on_out(Come::Glass, frame_bin_.full());
  on_come(Come::SecondBin, frame_bin_.halves(),
          [this] { await_binning(MirrorStep::OldSides, old_sides_, frame_bin_); });
  // Repair::on_come() would fix the sprites at registration; this row has to look up FrameIndex
  // each time it runs.
  room.on_come(Come::NewSide, [this] {
    bring({side_thumbs_.at(FrameIndex - 1)->thumb});
    await_new_side();
  });
}

void Mirror::begin() { room_.ToolCome(Come::Bin); }

Mirror::Bin Mirror::add_bin(std::string_view prefix, Vec2 at, std::string_view inside, const std::vector<Vec2>& points,
                            float inside_scale) {
  Bin bin;
  bin.back = add_sprite(std::string(prefix) + "_back.png", at, {.visible = false});
  bin.inside = add_sprites(inside, points, {.scale = inside_scale, .visible = false});
  bin.front = add_sprite(std::string(prefix) + "_front.png", at, {.visible = false});
  return bin;
}

// Every piece goes into the same bin, and shows inside it.
void Mirror::await_binning(MirrorStep step, const Tools& pieces, const Bin& bin) {
  // bin_piece() takes off a further 0.2 as the piece drops: a shard ends at scale 0.5, a side at
  // 0.3.
  const float shrink = step == MirrorStep::Shards ? 0.7f : 0.5f;
  // The handlers outlive this call, so they copy the list of pieces and keep a pointer to the bin,
  // which must therefore be a member and not a temporary.
  room_.await_drag({.step = step,
                    .tools = pieces,
                    .targets = {bin.back},
                    .hint =
                        [this, pieces] {
                          if (const Tool* piece = first_unplaced(pieces)) move_hint(hand_on(piece->thumb), kByTheTray);
                        },
                    .on_pick = [](Tool& piece) { lift(piece); },
                    .on_hit = [this, bin = &bin, shrink](Tool& piece) { bin_piece(piece, *bin, shrink); },
                    .on_drop = [this](Tool& piece) { lower(piece); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

// The piece drops in with a thud, turning, and the bin gulps.
void Mirror::bin_piece(Tool& piece, const Bin& bin, float shrink) {
  // The address tells the bins apart, so a copy of glass_bin_ would be counted as the bin of old
  // sides.
  const bool glass = &bin == &glass_bin_;
  int& count = glass ? GlassCount : OldFrameCount;
  const int total = static_cast<int>(bin.inside.size());
  piece.use->set_opacity(kUsed);
  ++count;
  // The hop and the drop take 0.5 + 0.2 s; then the flying piece hides and its twin inside the bin
  // shows. The gulp also ends at 0.7 s, just before the next touch is allowed at 0.8 s.
  piece.use->run(spawn(jump_to(kBinMouth, 0.5, {.height = 50}), scale_to(shrink, 0.5)),
                 spawn(sound("stamp.mp3"), move_to(kInTheBin, 0.2), rotate_by(90, 0.2), scale_to(shrink - 0.2f, 0.2)),
                 hide());
  bin.inside[piece.index]->run(wait(0.7), show());
  Nodes{bin.back, bin.front}.run(bin_gulp());

  if (count < total) {
    room_.after(0.8, room_.again());
  } else if (glass) {
    room_.run(wait(0.6), room_.burst.at(kAboveTheBin), out(Come::Bin), wait(1.1), come(Come::Glass));
  } else {
    room_.run(wait(0.6), room_.burst.at(kAboveTheBin), out(Come::Glass), wait(1.1), [this] {
      // Must come before the ToolCome, whose handler takes the thumb at FrameIndex - 1.
      FrameIndex = 1;
      room_.ToolCome(Come::NewSide);
    });
  }
}

void Mirror::await_glass() {
  const auto fit = [this] {
    // The hop and the scaling take 0.5 + 0.2 s, so the full glass shows at 0.7 s, once the small
    // one is in place, and the burst follows at 0.8 s.
    small_glass_->use->run(jump_to(kGlass, 0.5, {.height = 100}), scale_to(0.9f, 0.2));
    full_glass_->run(wait(0.7), show());
    shared_.DelayCarrier->run(wait(0.5), sound("HS_Put_Sound.mp3"));
    room_.run(wait(0.8), room_.burst.at(full_glass_), wait(0.8), come(Come::SecondBin));
  };
  room_.await_drag({.step = MirrorStep::Glass,
                    .tools = {small_glass_},
                    .targets = {GlassTarget},
                    .hint = [this] { move_hint(kByTheTray, hand_on(GlassTarget)); },
                    .on_hit = fit,
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

// Only the side that has come can be picked up, and it fits its own place.
void Mirror::await_new_side() {
  Tool* side = side_thumbs_.at(FrameIndex - 1);
  room_.await_drag({.step = MirrorStep::NewSides,
                    .tools = {side},
                    .tip = Vec2{},
                    .targets = {new_sides_[side->index]},
                    .hint =
                        [this] {
                          // The thumbs are in the order in which they come, so the first one still
                          // opaque is the one to point at.
                          for (const Tool* thumb : side_thumbs_) {
                            if (thumb->thumb->opacity() != kOpaque) continue;
                            move_hint(hand_on(thumb->thumb), hand_on(new_sides_[thumb->index]));
                            return;
                          }
                        },
                    .on_hit = [this](Tool& thumb) { fit_side(thumb); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

void Mirror::fit_side(Tool& side) {
  Sprite* place = new_sides_[side.index];
  side.use->set_opacity(kUsed);
  ++NewFrameCount;
  // The thumb hops for 0.5 s and hides; at that moment the real side, hidden in its place until
  // now, shows with a squash, and the sound plays.
  side.use->run(jump_to(place->position(), 0.5, {.height = 50}), hide());
  place->run(wait(0.5), show(), slow_squash());
  shared_.DelayCarrier->run(wait(0.5), sound("HS_Put_Sound.mp3"));

  // Hits 1 to 3 bring sides 2 to 4. The fourth leaves FrameIndex at 4, still within side_thumbs_,
  // and closes the repair.
  if (NewFrameCount < 4) {
    room_.after(1, [this] {
      ++FrameIndex;
      room_.ToolCome(Come::NewSide);
    });
    return;
  }
  room_.run(wait(1), room_.burst.at(kGlass), wait(1.1), [this] { popup_close_method(); });
}

}  // namespace bathroom
