/*
 * Runs the wall repair as a chain of three steps, each opened by an on_come handler that brings
 * its tools in and closed by an on_out handler that clears things away. The constructor builds the
 * sprites and tools, then registers these handlers before it calls open(). While a tool is
 * dragged, its on_move callback tests whether it has reached its target and plays the result. The
 * point tables are tied together by index: piece k goes with strike k, and part k with home k and
 * slot k.
 */
#include "rooms/storeroom/wall.h"

coin_panal* coin_panal_Storeroom_Process_5 = nullptr;

namespace {

enum class Step { Hammer = 1, Cement, Parts };

constexpr Vec2 kWallPlace{505.846f, 376.111f};
constexpr Vec2 kBowlHome{856.035f, 121.136f};
constexpr Vec2 kPanelHome{529, 82.515f};
constexpr Look kHammerAtRest{.scale = 0.9f, .rotation = 65};

// Piece k is struck from kStrikes[k], so both lists keep the same order. Piece 0 at (247.203,
// 285.036) is struck from (200.051, 234.751), about 47 to its left and 50 below.
const std::vector<Vec2> kPieces{{247.203f, 285.036f}, {522.424f, 542.882f}, {722.836f, 349.98f}};
// Where the hammer stands to knock each piece.
constexpr Vec2 kStrikes[] = {{200.051f, 234.751f}, {503.825f, 475.179f}, {719.778f, 273.623f}};
constexpr Vec2 kPartHomes[] = {{343.822f, 75.635f}, {525.537f, 78.89f}, {709.007f, 77.369f}};
const std::vector<Vec2> kSlots{{250.287f, 281.597f}, {492.62f, 476.08f}, {739.032f, 374.174f}};

// All over the hole.
const std::vector<Vec2> kSensors{
    {402.998199f, 210.944748f}, {324.701111f, 211.968796f}, {247.171677f, 218.112793f}, {202.649826f, 273.408966f},
    {82.901321f, 347.137146f},  {160.430771f, 331.7771f},   {184.994537f, 397.313324f}, {132.028854f, 445.441437f},
    {214.931702f, 478.209534f}, {257.918304f, 396.289337f}, {287.855438f, 492.545593f}, {345.426788f, 537.601746f},
    {415.28009f, 531.457703f},  {497.415253f, 526.337646f}, {581.085632f, 523.2656f},   {658.615112f, 526.337646f},
    {739.215088f, 522.241638f}, {787.575012f, 474.113525f}, {865.872131f, 463.873505f}, {933.422485f, 420.865387f},
    {836.702637f, 388.09729f},  {767.616943f, 347.137146f}, {554.986633f, 379.905243f}, {614.860901f, 360.449219f},
    {678.573181f, 322.561127f}, {835.934937f, 316.417084f},
};

RoomStyle wall_style() {
  RoomStyle style = storeroom::style_of_task("SV_process_5_background.png", &coin_panal_Storeroom_Process_5);
  style.ads.clears_reward_listener = true;
  style.hand.anchor = {0.5f, 0.5f};
  // Held by its middle, it points up and to the left: any further left, and its path misses the third slot.
  style.hand.offset = {12, 0};
  style.hand.z = 100;
  style.marker.scale = 1;
  return style;
}

std::string placed_image(std::size_t part) { return numbered("SV_wall_use_part_%d.png", static_cast<int>(part) + 1); }

}  // namespace

// The members in the initialiser list are created in the order wall.h declares them, whatever
// order is written here. The body fills in the tools, bowl and panel, which must exist before
// open(), because the step handlers use those pointers without a null check.
Storeroom_Process_5::Storeroom_Process_5()
    : Task(wall_style()),
      shadow_(add_sprite("SV_Wall_Shadow.png", kWallPlace)),
      broken_wall_(add_sprite("SV_Wall_0.png", kWallPlace)),
      cement_(*this, {.image = "SV_Wall_Gray.png", .at = kWallPlace, .offset = {50, 110}}),
      pieces_(add_sprites(*this, "SV_Wall_Break_%d.png", kPieces)),
      powder_(add_particles(*this, "SV_powderDust.plist", kParkPoint)),
      sensors_(*this, kSensors, 0.3f) {
  powder_->stop();
  tray->set_position({1500, 50.67f});
  add_hammer_and_trowel();
  add_parts();
  bowl_ = add_sprite("SV_bowl.png", {1500, kBowlHome.y});
  bowl_->add_sprite("SV_bowl_cemnt.png", {bowl_->size().width / 2, bowl_->size().height / 2});
  panel_ = add_sprite("SV_P5_panel.png", kPanelHome - Vec2{0, 500}, {.z = 2});
  chain_steps();
  open();
}

void Storeroom_Process_5::add_hammer_and_trowel() {
  hammer_ = add_tool({.thumb = "SV_hammer_thumb.png",
                      .use = "SV_hammer_use_1.png",
                      .home = {880.523f, 148.766f},
                      .look = kHammerAtRest,
                      .lift = {0, 80},
                      .held_z = std::nullopt,
                      .home_z = std::nullopt,
                      .moves_tray = true,
                      .hint = [this] { hint_hammer(); },
                      .on_pick = [this] { hammer_->set({.scale = 1, .rotation = 0}); },
                      .on_move = [this] { Tool1_Action(); },
                      .on_home = [this] { hammer_->set(kHammerAtRest); }});
  trowel_ = add_tool({.thumb = "SV_Cement_thumb_1.png",
                      .use = "SV_Cement_thumb_2.png",
                      .home = {889.607f, 216.887f},
                      .look = {.z = 2},
                      .lift = {60, 140},
                      .tip = {-20, -20},
                      .held_z = std::nullopt,
                      .home_z = std::nullopt,
                      .hint =
                          [this] {
                            OneWayHand({trowel_}, {{204.952637f, 276.480988f}});
                          },
                      .on_move = [this] { Tool2_Action(); },
                      .on_return = [this] { work_sound.stop(); }});
}

void Storeroom_Process_5::add_parts() {
  for (int number = 1; const Vec2 home : kPartHomes) {
    preload_image(placed_image(parts_.size()));
    // number runs from 1 for the file names, while index runs from 0 for kSlots. A held part gets
    // z 103, 104 or 105, higher than the hint hand's 100.
    parts_.push_back(add_tool({.thumb = numbered("SV_Wall_Thumb_%d.png", number),
                               .home = home,
                               .starts_at = Vec2{home.x, -500},
                               .look = {.z = 3},
                               .lift = {0, 80},
                               .held_z = 102 + number,
                               .home_z = std::nullopt,
                               .hint = [this] { OneWayHand(parts_, kSlots); },
                               .on_move = [this](TaskTool& part) { Tool_3_4_5_Action(part); },
                               .index = parts_.size()}));
    ++number;
  }
}

void Storeroom_Process_5::chain_steps() {
  on_come(Step::Hammer, [this] {
    bring_tray({934.41f, 50.67f});
    bring_in({hammer_});
  });
  on_out(Step::Hammer, [this] { dismiss(hammer_, Step::Cement); });
  on_come(Step::Cement, [this] {
    bowl_->run(style.slide.in.to(kBowlHome));
    bring_in({trowel_});
  });
  on_out(Step::Cement, [this] { send_away({bowl_, trowel_}, sequence(wait(0.5), come(Step::Parts))); });
  on_come(Step::Parts, [this] {
    panel_->run(style.slide.in.to(kPanelHome));
    bring_alone(parts_[0], 0.5);
    // The second and third parts wait 1 and 1.5 seconds, so the row fills from left to right.
    parts_[1]->run(wait(1), style.slide.in.to(parts_[1]->home()));
    parts_[2]->run(wait(1.5), style.slide.in.to(parts_[2]->home()));
  });
  on_out(Step::Parts, [this] { panel_->run(style.slide.out.by({0, -500})); });
}

// Points at the first piece whose tag is still kPending and uses the same index for its strike
// point. With no piece left, it gives no hint.
void Storeroom_Process_5::hint_hammer() {
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    if (pieces_[k]->tag() != kPending) continue;
    hint_to(*hammer_, kStrikes[k]);
    return;
  }
}

// Does nothing until hits reports a piece. The hammer then hops to that piece's strike point and
// plays its blow three times, and the piece drops by 700 only after that. after_item is given the
// number of pieces, 3, and the step they belong to.
void Storeroom_Process_5::Tool1_Action() {
  const auto k = hits(pieces_);
  if (!k) return;
  Sprite* piece = pieces_[*k];
  const Vec2 strike = kStrikes[*k];
  count_hit(*piece);
  Intersects_Sound();
  hammer_->run(
      place(strike), hop_to(strike),
      repeat(3, sound("HS_Hammer.mp3"), animate(frames("hammer_use_%d_Varne.png", 1, 3), 0.1)),
      [piece] {
        piece->run(sound("tools_fall.mp3"), move_by({0, -700}, 0.5));
      },
      burst.at(strike), after_item(*hammer_, pieces_.size(), {}, Step::Hammer));
  // Run on the powder itself, so its half-second wait passes alongside the hammer's animation and
  // not after it.
  powder_->run(wait(0.5), place(strike), [this] { powder_->restart(); });
}

// The paint follows the finger, but progress follows the trowel's tip: the step goes on until
// TipMarker has covered the 26 sensor dots. show_all then fills in whatever the strokes left bare
// between the dots.
void Storeroom_Process_5::Tool2_Action() {
  if (overlap(*trowel_, *shadow_)) work_sound.keep_playing({"SC_color_paint.mp3", 0.65});
  cement_.stroke(touch());
  sensors_.cover(*TipMarker);
  if (!sensors_.all_covered()) return;

  retire(*trowel_, 0.5, Step::Cement);
  cement_.show_all();
  burst.ToolCompleteParticle(kWallPlace);
}

// A part is accepted at the slot with its own index; over another slot the method just returns.
// The placed image replaces the thumb once the 0.3 second move has ended, and after_placing runs a
// second after the squash.
void Storeroom_Process_5::Tool_3_4_5_Action(TaskTool& part) {
  const Vec2 slot = kSlots[part.options.index];
  if (!tip_meets({slot.x, slot.y, 30, 30})) return;
  count_hit(part, kFinished);
  Intersects_Sound();
  part.run(move_to(slot, 0.3), change_image(placed_image(part.options.index)), burst.at(slot), squash_pulse(), wait(1),
           [this] { after_placing(); });
}

// A quick player has placed the third part before the second has settled. Then that one ends the task, and the
// counter's reset keeps the third from ending it again.
void Storeroom_Process_5::after_placing() {
  OneWayHand(parts_, kSlots);
  if (StepCounter < std::ssize(parts_)) return;

  StepCounter = 0;
  // Cleared separately, because the cement is not among the nodes faded below.
  cement_.show_nothing();
  ToolOut(Step::Parts);
  // The wall behind them is whole.
  Nodes{parts_[0], parts_[1], parts_[2], shadow_, broken_wall_}.run(sequence(wait(1), fade_out(0.2)));
  // The fade is over after 1.2 seconds, 1 of waiting and 0.2 of fading, so the completion effect
  // at 1.5 starts after it.
  after(1.5, [this] {
    ViewCompleteParticle();
    Popup_Close(3);
  });
}
