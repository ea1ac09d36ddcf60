/*
 * Plays the exhaust fan's repair as a chain of steps: screws and broken glass off, dust wiped,
 * broken part binned, then new part, glass and bolts on, and the screws tightened. The constructor
 * makes the fan, tools and screws, and chain_steps registers what happens as a step comes or goes,
 * before open() is called. A dragged tool's action tests its target as the tool moves and, on
 * success, leads to the out or come that moves the chain on. The same four screw sprites serve the
 * unscrewing, the bolts and the tightening.
 */
#include "rooms/storeroom/exhaust_fan.h"

coin_panal* coin_panal_Storeroom_Process_2 = nullptr;

namespace {

// The gaps agree with the numbered actions. Dustbin is 4 and the part dropped in it is handled by
// Tool5_Action, so NewPart is 6; Bolts is 8 and its four bolts take 8 to 11, so Tighten is 12.
enum class Step { Unscrew = 1, GlassOff, Wipe, Dustbin, NewPart = 6, GlassOn, Bolts, Tighten = 12 };

constexpr Vec2 kGlassPlace{521.67f, 399.67f};
constexpr Vec2 kBrokenPartPlace{489.436f, 283.047f};
constexpr Vec2 kNewPartPlace{487.27f, 282.048f};
constexpr Vec2 kDustbinHome{165.767f, 68.56f};
constexpr Vec2 kBoltHomes[] = {{853.867f, 96.961f}, {897.741f, 77.711f}, {892.885f, 126.251f}, {933.78f, 107.836f}};
const std::vector<Vec2> kScrews{{527.041f, 173.167f}, {294.462f, 392.631f}, {526.641f, 623.06f}, {744.522f, 392.788f}};
// These keep the order of kScrews: the first point lies about 29.5 to the right of the first screw
// and 52 above it, and the others have nearly the same offset.
const std::vector<Vec2> kWorkPoints{
    {556.5f, 225.141f}, {327.418f, 443.73f}, {559.755f, 674.002f}, {774.538f, 442.698f}};

}  // namespace

Storeroom_Process_2::Storeroom_Process_2()
    : Task(storeroom::style_of_task("SC_exuscs_fan_background.png", &coin_panal_Storeroom_Process_2)),
      unscrewing_{.work_points = kWorkPoints,
                  .turned = sequence(change_image("SV_Screw_2.png"), move_by({0, -800}, 0.5)),
                  .step = Step::Unscrew},
      tightening_{.work_points = kWorkPoints, .step = Step::Tighten} {
  add_fan();
  add_tools();
  unscrewing_.screws = tightening_.screws = screws_ = add_sprites(*this, "SV_bolt_thumb.png", kScrews, {.z = 4});
  unscrewing_.rings = tightening_.rings = add_rings(kScrews, {}, 5);
  chain_steps();
  open();
}

void Storeroom_Process_2::add_fan() {
  add_sprite("SC_exuscs_fan.png", {520.326f, 327.239f});
  add_sprite("SC_fan_1.png", {515.316f, 431.941f}, {.z = 2});
  add_sprite("SV_bolt_hole.png", {521.267f, 394.779f}, {.z = 3});
  part_shadow_ = add_sprite("SC_Part_Shadow_1.png", {489.218f, 283.828f}, {.z = 2, .opacity = 0});
  add_sprite("SC_fan_round.png", {516.174f, 401.3f}, {.z = 2});
  dust_ = add_sprite("SC_Dust.png", {518.56f, 388.81f}, {.z = 2});
}

void Storeroom_Process_2::add_tools() {
  // The hanky's on_move copies this into its closure, so the rub outlives the function. It takes
  // dust_ by value here, which is why add_fan has to run first.
  const OpacityRub wipe(
      *this, {.spots = {dust_}, .limit = 5, .gain = 0.39, .clip = {"HS_towel_rub.mp3", 0.79}, .rounds_off = false});

  first_screwdriver_ = add_screwdriver(unscrewing_);
  old_glass_ = add_loose_cover("SC_glass.png", kGlassPlace, 2, Step::Wipe);
  hanky_ = add_tool({.thumb = "SC_hanky_thumb.png",
                     .use = "SC_hanky_use.png",
                     .home = {888, 190},
                     .lift = {0, 80},
                     .moves_tray = true,
                     .hint = [this] { hint_at(*hanky_, Nodes{dust_}.first_showing()); },
                     .on_pick = [this] { progress.ProgressPanel_Come(); },
                     .on_move = [this, wipe] { Tool3_Action(wipe); }});
  dustbin_ = add_dustbin(kDustbinHome.x);
  broken_part_ = add_tool({.thumb = "SC_Part_broken.png",
                           .home = kBrokenPartPlace,
                           .starts_at = kBrokenPartPlace,
                           .look = {.z = 1, .tag = kDone},
                           .lift = {0, 100},
                           .tip = {0, -40},
                           .hint =
                               [this] {
                                 hint_to(*broken_part_, {175.78f, 151.55f});
                               },
                           .on_move = [this] { Tool5_Action(); }});
  new_part_ = add_tool({.thumb = "SC_Part_Shadow_2.png",
                        .home = {883.609f, 156.439f},
                        .lift = {0, 100},
                        .moves_tray = true,
                        .hint = [this] { hint_to(*new_part_, kNewPartPlace); },
                        .on_move = [this] { Tool6_Action(); }});
  new_glass_ = add_tool({.thumb = "SC_glass.png",
                         .home = {490.902f, 237.975f},
                         .look = {.z = 10},
                         .hint = [this] { hand.HandTapEffect(new_glass_->home()); },
                         .on_tap = [this] { Tool7_Action(); }});
  add_bolts();
  second_screwdriver_ = add_screwdriver(tightening_);
}

void Storeroom_Process_2::add_bolts() {
  for (const Vec2 home : kBoltHomes) {
    bolts_.push_back(add_tool({.thumb = "SV_bolt_thumb.png",
                               .home = home,
                               .lift = {0, 100},
                               .moves_tray = true,
                               .moves_tray_from = 3,
                               .hint = [this] { hint_bolt(); },
                               .on_move = [this](TaskTool& bolt) { Tool8_9_10_11_Action(bolt); }}));
  }
}

void Storeroom_Process_2::chain_steps() {
  on_come(Step::Unscrew, [this] {
    mark_screws(unscrewing_);
    serve(first_screwdriver_);
  });
  on_out(Step::Unscrew, [this] { dismiss(first_screwdriver_, Step::GlassOff); });
  // GlassOff and GlassOn have no out handler. The loose cover was given Step::Wipe when it was
  // made, and the new glass runs come(Step::Bolts) at the end of its own script.
  on_come(Step::GlassOff, [this] { offer_tap(*old_glass_, kGlassPlace); });
  on_come(Step::Wipe, [this] {
    bring_tray();
    bring_alone(hanky_);
  });
  on_out(Step::Wipe, [this] {
    send_away({tray});
    send_away({hanky_}, sequence(wait(0.5), come(Step::Dustbin)));
  });
  on_come(Step::Dustbin, [this] {
    // The broken part was made with the tag kDone and turns pending here, after the slide, so its
    // hint starts with the bin already in place.
    dustbin_->run(style.slide.in.to(kDustbinHome), [this] {
      broken_part_->set_tag(kPending);
      broken_part_->options.hint();
    });
  });
  on_out(Step::Dustbin, [this] { dustbin_->run(style.slide.out.by({-500, 0}), come(Step::NewPart)); });
  on_come(Step::NewPart, [this] { serve(new_part_, [this] { part_shadow_->set_opacity(kOpaque); }); });
  on_out(Step::NewPart, [this] {
    send_away({tray});
    // The glass is called in at once, while the tray is still being sent away. After the bolts,
    // come(Step::Tighten) is instead passed to send_away along with the tray.
    ToolCome(Step::GlassOn);
  });
  on_come(Step::GlassOn, [this] { bring_alone(new_glass_); });
  on_come(Step::Bolts, [this] { bring_bolts(); });
  on_out(Step::Bolts, [this] { send_away({tray}, come(Step::Tighten)); });
  on_come(Step::Tighten, [this] {
    mark_screws(tightening_);
    serve(second_screwdriver_);
  });
  on_out(Step::Tighten, [this] {
    send_away({tray, second_screwdriver_});
    ViewCompleteParticle();
    Popup_Close(3);
  });
}

void Storeroom_Process_2::Tool3_Action(const OpacityRub& wipe) {
  // This runs as the hanky moves, and goes no further until rub reports that the wiping is done.
  if (!wipe.rub(*hanky_)) return;
  retire(*hanky_, 0.6, Step::Wipe);
  burst.ToolCompleteParticle(kScreenCentre);
}

void Storeroom_Process_2::Tool5_Action() {
  if (!overlap(*TipMarker, *dustbin_)) return;
  finish_drag();
  Intersects_Sound();
  broken_part_->set_tag(kDone);
  drop_into(*dustbin_, *broken_part_, out(Step::Dustbin));
  burst.ToolCompleteParticle({182.098f, 160.514f}, {.delay = 0.5});
}

void Storeroom_Process_2::Tool6_Action() {
  if (!overlap(*TipMarker, *part_shadow_)) return;
  finish_drag();
  Intersects_Sound();
  // The shadow was the target for the drag. It goes as the part takes its place, about 2 units
  // away in x and in y.
  part_shadow_->set_opacity(0);
  new_part_->set({.z = 2, .tag = kDone});
  new_part_->run(place(kNewPartPlace), squash_pulse(), out(Step::NewPart));
  burst.ToolCompleteParticle(kNewPartPlace, {.delay = 0.5});
}

void Storeroom_Process_2::Tool7_Action() {
  // The glass waits in front at z 10 and drops to 2, below the bolt holes at 3 and the screws at
  // 4.
  new_glass_->set({.z = 2, .tag = kFinished});
  new_glass_->run(sound("tools_fall.mp3"), move_to(kGlassPlace, 0.5), come(Step::Bolts));
  burst.ToolCompleteParticle(kGlassPlace, {.delay = 0.5});
}

void Storeroom_Process_2::bring_bolts() {
  // Unscrewing moved these sprites down by 800, the first from y 173.167 to -626.833. They go back
  // to kScrews, hidden and pending, to be the targets for the bolts.
  screws_.set({.visible = false, .tag = kPending});
  for (std::size_t k = 0; k < screws_.size(); ++k) screws_[k]->set_position(kScrews[k]);
  bring_tray({936.877f, 50.561f});
  bring_in(bolts_);
}

void Storeroom_Process_2::hint_bolt() {
  // With no bolt pending there is nothing to point from, so no hint is given.
  if (const TaskTool* bolt = bolts_.first_pending()) OneWayHand(*bolt, screws_);
}

void Storeroom_Process_2::Tool8_9_10_11_Action(TaskTool& bolt) {
  // The index is that of the hole that was hit, not of the bolt, so any bolt may go in any hole.
  // The bolt is then hidden, and the screw sprite appears in its place with the bolt's picture
  // instead of the one left by the unscrewing.
  const auto k = hits(screws_);
  if (!k) return;
  Sprite& hole = *screws_[*k];
  count_hit(hole);
  Intersects_Sound();
  bolt.set({.visible = false, .tag = kDone});
  hole.set_image("SV_bolt_thumb.png");
  hole.run(show(), squash_pulse());
  burst.ToolCompleteParticle(hole.position(), {.delay = 0.5});
  // With four screws, counts of 1 to 3 bring the hint for another bolt. At 4 the counter goes back
  // to 0, ready for the next step, and Bolts goes out.
  if (StepCounter < std::ssize(screws_)) {
    hint_bolt();
  } else {
    StepCounter = 0;
    ToolOut(Step::Bolts);
  }
}
