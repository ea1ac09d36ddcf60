/*
 * Plays the fountain's repair as three steps, chained by the handlers that the constructor
 * registers. Each step waits for a drag, and its on_hit runs the matching action, which ends by
 * sending an Out. Out::Garbage and Out::Stones clear a tray and lead to the next Come, while
 * Out::Fountain mends the room sprite and closes the area. Garbage, stones and outlines are
 * matched to their partners by index, so the order of the position lists matters.
 */
#include "rooms/garden/fountain.h"

namespace garden {
namespace {

constexpr std::string_view kSparkleTimer = "Trash_Particle_1";

// The zoom is taken by value, so the changed sound leaves the room's own style as it is.
CloseUpOptions own_opening_sound(Zoom zoom) {
  zoom.in.sound = "pop_up_open1.mp3";
  return {.zoom = zoom};
}

}  // namespace

FountainLayer::FountainLayer(RoomView& room, Sprite* room_sprite, Trays& trays)
    : Area(room, "FG_fountian_zoom_bg.png", room_sprite, own_opening_sound(room.style.zoom)),
      dustbin_(trays.dustbin),
      tool_hand_(trays.hand),
      crack_(add_sprite("FG_stone_n_stone1.png", {541.17f, 642.05f})),
      StoneTray(add_tray_layer(room)),
      hammer_(tool_hand_.add_tool("FG_hammer_thumb.png", "FG_hammer_use_1.png", {1420.37f, 136.19f})) {
  const std::vector<Vec2> litter{
      {677.81f, 392.19f}, {204.95f, 145.41f}, {500.49f, 113.66f}, {536.56f, 492.55f}, {389.18f, 372.74f}};
  // Broken stones and outlines share this list, so the same index gives the same place in the rim.
  // The full stones in the tray use that index too, which is how each finds its gap.
  const std::vector<Vec2> rim{
      {647.1f, 462.85f}, {668.59f, 244.74f}, {333.14f, 102.4f}, {171.95f, 276.48f}, {352.34f, 484.35f}};
  const std::vector<Vec2> panel{
      {925.75f, 583.68f}, {927.28f, 475.14f}, {926.51f, 352.26f}, {926.51f, 241.66f}, {927.28f, 129.02f}};
  garbage_ = room.add_pieces(add_sprites("FG_garbage_%d.png", litter));
  broken_stones_ = add_sprites("FG_stone_broken_%d.png", rim);
  outlines_ = add_sprites("FG_stone_sahdow_%d.png", rim, {.visible = false});
  StoneTray->add_sprite("FG_fountain_panel.png", {925.75f, 343.04f});
  stones_ = room.add_pieces(::add_sprites(*StoneTray, "FG_stone_full_%d.png", panel, {.scale = 0.8f}));

  const std::vector<std::string> running = frames("FG_fix_fountain%d.png", 1, 4);
  // These frames are first shown in the middle of an animation, so they are loaded ahead. The
  // hammer's frame 1 is left out because it is already the tool's use image.
  for (const std::string& frame : running) preload_image(frame);
  for (const std::string& frame : frames("FG_hammer_use_%d.png", 2, 3)) preload_image(frame);

  room.on_come(Come::Fountain, [this] {
    pop_open();
    bring_dustbin();
  });
  room.on_out(Out::Garbage, room.departure({dustbin_.layer}, Come::Stones));
  room.on_come(Come::Stones, [this] { bring_stones(); });
  room.on_out(Out::Stones, room.departure({StoneTray}, Come::Hammer));
  room.on_come(Come::Hammer, [this] { bring_hammer(); });
  // The frames are captured by copy because the constructor's list is gone by the time this runs.
  // A delay of 2 leaves the running water on view first: the flash comes at 2 s, the burst at 3
  // and the completion check at 4.
  room.on_out(Out::Fountain, [this, running] {
    tool_hand_.take_away(hammer_, {1476.41f, 41.98f});
    finish(forever(animate(running, 0.5)), 2);
  });
}

void FountainLayer::bring_dustbin() {
  // Picking a piece up stops the sparkles. They start again from on_drop if it misses, or from
  // Tool4_Action if it hits.
  const auto pick = [this] {
    layer().unschedule(kSparkleTimer);
    dustbin_.BinWobble();
  };
  dustbin_.tile->set_visible(false);
  room_.bring_in({dustbin_.layer}, 1);
  start_sparkles();
  await_pieces(2, {.step = AreaStep::Fountain::Garbage,
                   .tools = garbage_,
                   .targets = {dustbin_.bin},
                   .quiet_hit = true,
                   .hint = move_hint({394, 373}, {898, 179}),
                   .on_pick = pick,
                   .on_hit = [this](Tool& piece) { Tool4_Action(piece); },
                   .on_drop = [this] { start_sparkles(); }});
}

// They point out the garbage that is left, while none of it is held.
void FountainLayer::start_sparkles() {
  // The timer goes by name, which is what lets a pick cancel it. The 10 s gap keeps the reminder
  // sparse.
  layer().schedule(kSparkleTimer, 10, [this] { Trash_Particle_1(); }, {.repeats = 19, .delay = 1});
}

void FountainLayer::Trash_Particle_1() {
  for (const Tool* piece : garbage_) {
    if (piece->placed) continue;
    add_particles(room_, "indication_particle.plist", piece->position(), {.z = 5000, .scale = 0.75f}, 0.5);
  }
}

// The piece's copy takes over, and tumbles into the bin.
void FountainLayer::Tool4_Action(Tool& piece) {
  // The copy is put where the piece was before it is shown, so the change of sprite is not seen.
  // Its hop, fall, spin and shrinking all last 0.6 s and so end together.
  Sprite* copy = dustbin_.garbage[piece.index];
  audio::play("item_dust.mp3");
  piece.use->set_visible(false);
  copy->set_position(piece.position());
  copy->set_visible(true);
  copy->run(
      spawn(jump_to({870, 240}, 0.6, {.height = 100}), move_by({0, -150}, 0.6), rotate_by(360, 0.6), scale_to(0, 0.6)));
  dustbin_.BinWobble();
  // After the last piece the timer is left off, since the pick has already cancelled it.
  if (first_unplaced(garbage_)) start_sparkles();
  next_piece({896.58f, 240}, garbage_, Out::Garbage);
}

void FountainLayer::bring_stones() {
  room_.bring_in({StoneTray});
  await_fitting(outlines_, {.step = AreaStep::Fountain::Stones,
                            .tools = stones_,
                            .hint = move_hint({922, 585}, {653, 473}),
                            .on_hit = [this](Tool& stone) { Tool5_Action(stone); }});
}

// The stone hops into the rim, where its outline takes its looks.
void FountainLayer::Tool5_Action(Tool& stone) {
  Sprite* outline = outlines_[stone.index];
  // Stones lie in the tray at 0.8 of their size, so this one is brought to full size before it
  // hops. The swap comes at 0.5 s, ahead of the reward that next_piece gives at 1 s. The stone is
  // captured by reference and must outlive the hop.
  stone.use->set_scale(1);
  stone.use->run(jump_to(outline->position(), 0.5, {.height = 150}), hide(), [this, outline, &stone] {
    outline->set_image(stone.use->image());
    broken_stones_[stone.index]->set_visible(false);
  });
  next_piece(outline->position(), stones_, Out::Stones);
}

void FountainLayer::bring_hammer() {
  tool_hand_.bring(hammer_, 0);
  await_drag(1, {.step = AreaStep::Fountain::Hammer,
                 .tools = {hammer_},
                 .tray = tool_hand_.tray,
                 .targets = {crack_},
                 .hint = move_hint({919, 116}, {534, 644}),
                 .on_hit = [this] { Tool6_Action(); }});
}

// Two blows, under which the crack closes.
void FountainLayer::Tool6_Action() {
  // The crack waits out the hammer's 0.5 s hop, so it begins to close as the blows begin. It is
  // hidden after the second blow, before Out::Fountain starts the closing.
  crack_->run(wait(0.5), animate(frames("FG_stone_n_stone%d.png", 1, 4), 0.8));
  hammer_->use->run(
      jump_to({537.33f, 580.61f}, 0.5, {.height = 150}), room_.work_sound.looping("ice_ball_hammer.mp3"),
      repeat(2, animate(frames("FG_hammer_use_%d.png", 1, 3), 0.5)), [this] { crack_->set_visible(false); },
      room_.work_sound.stopping(), room_.out(Out::Fountain));
}

}  // namespace garden
