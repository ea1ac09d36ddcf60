/*
 * Plays the lawn's repair as a chain of four tools: shears, broom, dustpan and mower. The shears'
 * action swaps the tall grass for four hidden strips and a heap. The broom and dustpan clear the
 * heap, and the mower then shrinks the strips away. Each tool's Out handler sends it off and
 * brings on the next step, except the mower's, which finishes the area. Several scripts run side
 * by side on different sprites and meet only through their durations, so a change to one time
 * means checking the others.
 */
#include "rooms/garden/grass.h"

namespace garden {
namespace {

constexpr Vec2 kShearsAway{1408.86f, 117.76f};
constexpr std::string_view kFlyingGrass = "DozaGrassParticle2_v4.plist";
constexpr int kHalfSwept = 50;
constexpr int kSwept = 99;

// A strip of half-cut grass. It is placed by the top corner towards which it shrinks.
Node* add_strip(Node& room, Vec2 corner, Fill fill) {
  auto* strip = room.add<ProgressTimer>("FG_G_cuting_gress.png", fill);
  strip->set_position(corner);
  // A leftward strip is anchored at its top right and a rightward one at its top left. The first
  // strip, placed at x 597.97, therefore has its right edge there. All stay hidden until the
  // shears are done.
  strip->set({.anchor = Vec2{fill == Fill::Leftward ? 1.f : 0.f, 1}, .visible = false});
  strip->set_percentage(100);
  return strip;
}

Action dash_off(float distance) {
  return sequence(Glide{0.6, Ease::BackInOut, "tool_return.mp3"}.by({distance, 0}), hide());
}

}  // namespace

// The strips are listed in the order in which the mower reaches them: the far row from left to
// right, then the near row from right to left. Tool13_Action starts them in this order.
GrassLayer::GrassLayer(RoomView& room, Sprite* room_sprite, Trays& trays)
    : Area(room, "FG_G_gress_zoom.png", room_sprite),
      tool_hand_(trays.hand),
      tall_grass_(add_sprite("FG_G_big_gress.png", kScreenCentre)),
      heap_(add_sprite("FG_G_down_gress1.png", {507.39f, 143.36f}, {.visible = false})),
      strips_{add_strip(room, {597.97f, 458.75f}, Fill::Leftward), add_strip(room, {1060, 458.75f}, Fill::Leftward),
              add_strip(room, {500, 360.45f}, Fill::Rightward), add_strip(room, {-20, 360.45f}, Fill::Rightward)},
      shears_(tool_hand_.add_tool("FG_G_shears_thumb.png", "FG_G_shears_use1.png", kShearsAway)),
      snippets_(add_spray(*shears_, kFlyingGrass, {128.19f, 288.77f}, 120)),
      mower_(room.add_tool(
          {.thumb = "FG_G_grass_cutter_thumb.png", .use = "FG_G_grass_cutter.png", .waits_at = {1415.77f, 114.69f}})),
      mowings_(add_spray(*mower_, kFlyingGrass, {236.43f, 141.31f}, 120)),
      broom_(room.add_tool({.thumb = "FG_G_broom.png", .waits_at = {-385.63f, 278.53f}})),
      dustpan_(room.add_tool({.thumb = "FG_G_Dustpan.png", .waits_at = {1411.93f, 147.46f}})) {
  for (const std::string& heap : frames("FG_G_down_gress%d.png", 2, 3)) preload_image(heap);
  preload_image("FG_G_shears_use2.png");

  room.on_come(Come::Grass, [this] {
    pop_open();
    bring_shears();
  });
  room.on_out(Out::Shears, [this] {
    tool_hand_.take_away(shears_, kShearsAway);
    room_.after(2, room_.come(Come::Broom));
  });
  room.on_come(Come::Broom, [this] { bring_broom(); });
  room.on_out(Out::Broom, [this] {
    broom_->use->run(dash_off(-1000));
    await_dustpan();
  });
  room.on_out(Out::Dustpan, [this] {
    dustpan_->use->run(dash_off(1000));
    bring_mower();
  });
  room.on_out(Out::Grass, [this] { finish(hide()); });
}

void GrassLayer::bring_shears() {
  // The broom's strokes are counted in this room-wide counter. It is cleared here, at the start of
  // the area, and bring_broom does not clear it again.
  room_.StepCounter = 0;
  tool_hand_.bring(shears_, 1);
  await_carry(2, {527.35f, 365.57f},
              {.step = AreaStep::Grass::Shears,
               .tools = {shears_},
               .tray = tool_hand_.tray,
               .hint = move_hint({898, 179}, {394, 373}),
               .on_hit = [this] { Tool10_Action(); }});
}

// The shears snip their way across the lawn and back.
void GrassLayer::Tool10_Action() {
  Sprite* shears = shears_->use;
  // Run by the snippets' script at 5 s. The snipping repeats forever, so it has to be stopped here
  // by hand.
  const auto cut_down = [this, shears] {
    tall_grass_->set_visible(false);
    strips_.set({.visible = true});
    heap_->set_visible(true);
    shears->stop_actions();
  };
  // The path takes 0.5 + 2 + 2 = 4.5 s. The snipping runs beside it as a second action, starting
  // at 1 s. The snippets' script below sets the end: it shows the spray from 1 s to 5 s, then cuts
  // the grass down and sends Out::Shears.
  shears->run(jump_to({251, 315}, 0.5, {.height = 150}), move_to({776, 323}, 2), move_to({251, 315}, 2));
  shears->run(wait(1), forever(animate(frames("FG_G_shears_use%d.png", 1, 2), 0.2)));
  snippets_->run(wait(1), show(), room_.work_sound.looping("Scissor.mp3"), wait(4), hide(), room_.work_sound.stopping(),
                 randompart(heap_), cut_down, room_.out(Out::Shears));
}

void GrassLayer::bring_broom() {
  const Glide& in = room_.style.slide.in;
  // A stroke is a move of the broom during which the TipMarker overlaps the heap, so holding the
  // broom still adds nothing.
  const auto sweep = [this, shrink_tip = small_tip()](Tool& broom) {
    shrink_tip(broom);
    if (overlap(*room_.TipMarker, *heap_)) Tool11_Action();
  };
  broom_->thumb->run(in.to({114.37f, 278.53f}));
  // The dustpan slides in with the broom but silently, so the slide's sound is played once. It is
  // not awaited until the broom has gone.
  dustpan_->thumb->run(in.silent().to({911.93f, 147.46f}));
  await_drag(1, {.step = AreaStep::Grass::Broom,
                 .tools = {broom_},
                 .tip = Vec2{0, -100},
                 .hint = move_hint({121, 167}, {567, 174}),
                 .on_move = sweep});
}

// One stroke. The count is kept when the broom is let go.
void GrassLayer::Tool11_Action() {
  room_.work_sound.keep_playing({"mop.mp3", 0.79});
  // The count goes up before the test, so the picture changes on the 50th stroke alone, and the
  // 99th is the first to get past the return below. The drag is finished before ToolOut sends the
  // broom away.
  if (++room_.StepCounter == kHalfSwept) heap_->set_image("FG_G_down_gress2.png");
  if (room_.StepCounter < kSwept) return;
  heap_->set_image("FG_G_down_gress3.png");
  room_.finish_drag();
  room_.ToolOut(Out::Broom);
}

void GrassLayer::await_dustpan() {
  await_carry(1, {512, 154.62f},
              {.step = AreaStep::Grass::Dustpan,
               .tools = {dustpan_},
               .hint = move_hint({893, 116}, {574, 147}),
               .on_hit = [this] { Tool12_Action(); }});
}

// The dustpan lands on the heap, and leaves with it.
void GrassLayer::Tool12_Action() {
  Sprite* pan = dustpan_->use;
  // Out::Dustpan starts a 0.6 s dash on this same sprite while the rest of this script runs on.
  // The burst comes 0.5 s later, at wherever the pan has got to by then.
  pan->run(
      jump_to(heap_->position(), 1, {.height = 150}), change_image("FG_G_Dustpan2.png"),
      [this] { heap_->set_visible(false); }, room_.out(Out::Dustpan), wait(0.5), randompart(pan));
}

void GrassLayer::bring_mower() {
  // The 1 s wait and the 1 s slide add up to the 2 s after which the mower can be taken.
  mower_->thumb->run(wait(1), room_.style.slide.in.to({915.77f, 114.69f}));
  await_carry(
      2, {100, 406},
      {.step = AreaStep::Grass::Mower, .tools = {mower_}, .hint = move_hint({893, 116}, {105, 405}), .on_hit = [this] {
         Tool13_Action();
       }});
}

// The mower runs along the far row and back along the near one, and each strip shrinks away under it.
void GrassLayer::Tool13_Action() {
  Sprite* mower = mower_->use;
  // Between the rows the mower is flipped and placed at the right end of the near row, without a
  // move. It reaches the far row's end at 2.5 s and has driven off the left side by 5.5 s.
  mower->run(
      jump_to({139, 535}, 0.5, {.height = 150}), move_to({882, 535}, 2), [mower] { mower->set_flipped_x(true); },
      place({968.73f, 435.2f}), move_to({153, 435}, 2), move_to({-347, 435}, 1), hide());
  // The strips start at 0.5, 1.5, 2.5 and 3.5 s and take 1 s each, so the last is gone at 4.5 s.
  // The burst, the end of the spray and Out::Grass all fall at that moment. The closing flash
  // comes 1 s later, as the mower leaves.
  Seconds start = 0.5;
  for (Node* strip : strips_) strip->run(wait(start++), progress_to(0, 1));
  room_.burst.ToolCompleteParticle(kScreenCentre, {.delay = 4.5, .file = kEndBurst});
  mowings_->run(wait(0.5), show(), room_.work_sound.looping("RoadRollerSound.mp3"), wait(4), hide(),
                room_.work_sound.stopping(), room_.out(Out::Grass));
}

}  // namespace garden
