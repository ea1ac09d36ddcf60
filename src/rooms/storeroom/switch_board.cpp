/*
 * Builds the switch board scene and leads it from sweeping to the plugging in of the long wire.
 * Things that lie on the board from the start carry a tag that keeps them idle, and their step
 * makes them pending. Tools work through their on_move callbacks, while the cables and the loose
 * wire end are handled in touch_scenery. Cables, lumps and batteries share StepCounter, so each of
 * these sets it back to 0 when its last item is done. A close-up layer covers the board for the
 * final step.
 */
#include "rooms/storeroom/switch_board.h"

#include "rooms/kit/opacity_rub.h"

coin_panal* coin_panal_Storeroom_Process_4 = nullptr;

namespace {

// The numbers do not give the order of play. Cables, 100, comes second: the broom's step leads to
// it, and it leads back to Lumps, 2. From there the steps run on to LongWire.
enum class Step { Broom = 1, Lumps, Batteries, Switch, WireEnd, LongWire, Cables = 100 };

// The tag of a cable end before its step.
constexpr int kNotYet = 1000;
// A held tool must pass over the close-up at 1000, the resting long wire at 2000 and the smoke at
// 3000. It stays below the hand at 6000 and the coin panel at 9000, so a change here has to fit
// between these.
constexpr int kHeldZ = 5000;

constexpr Vec2 kDustbinHome{253.065f, 41.561f};
constexpr Vec2 kSwitchPlace{590.609f, 365.512f};
// Each holds a lump of dirt at first, and then a battery.
constexpr Vec2 kBays[] = {{634.695f, 181.635f}, {684.932f, 179.732f}};
constexpr Vec2 kBatteryHomes[] = {{902.632f, 121.018f}, {950.627f, 84.661f}};
const std::vector<Vec2> DustPatchPosition{
    {470.804f, 354.243f}, {445.17f, 529.339f}, {288.268f, 507.974f}, {546.217f, 236.976f}, {806.144f, 535.754f}};
const std::vector<Vec2> kCables{{348.641f, 297.473f}, {406.12f, 245.668f}, {475.707f, 219.664f}};
const std::vector<Vec2> CableEndAPosition{{264.587f, 239.717f}, {332.74f, 291.348f}, {457.685f, 255.207f}};
const std::vector<Vec2> CableEndBPosition{{313.12f, 103.413f}, {424.642f, 188.087f}, {478.337f, 162.272f}};

RoomStyle switch_board_style() {
  RoomStyle style = storeroom::style_of_task("SV_4_background.png", &coin_panal_Storeroom_Process_4);
  style.coin_panel.z = 9000;
  style.ads.clears_reward_listener = true;
  style.hand.z = 6000;
  style.finale.z = 5000;
  return style;
}

}  // namespace

Storeroom_Process_4::Storeroom_Process_4() : Task(switch_board_style()) {
  // Tagged as done so that touch_scenery passes it over until offer_tap makes it pending in the
  // WireEnd step.
  WireEnd = add_sprite("SCR_Wire.png", {741.684f, 9.174f}, {.tag = kDone});
  add_sprite("SV_battrey_box.png", kScreenCentre);
  add_sprite("SV_battrey_box_1.png", {602.097f, 362.366f}, {.z = 2});
  DustPatch = add_sprites(*this, "SV_4_dust_%d.png", DustPatchPosition, {.z = 2});
  add_broom();
  // In front of the cables, across which it rises.
  dustbin_ = add_dustbin(kDustbinHome.x, 1);
  add_lumps_and_batteries();
  add_switch_and_wire();
  add_sprite("SV_Dot.png", {700.167f, 372.497f}, {.z = 4});
  // The smoke is stopped as soon as it is made, and restarted when the Broom step comes.
  Smoke = add_particles(*this, "IN_Black_Smoke.plist", {512, 370}, {.z = 3000, .scale = 0.9f}, kForever);
  Smoke->stop();
  add_cables();

  // The layer shows the board again at z 1000, over the sprites of the earlier steps. It stays
  // hidden until LongWire.
  BoardCloseUp = add<Layer>();
  BoardCloseUp->set({.z = 1000, .visible = false});
  BoardCloseUp->add_sprite("SV_4_background.png", kScreenCentre);
  BoardCloseUp->add_sprite("SCR_Switch_Board.png", {535.783f, 321.854f});

  chain_steps();
  open();
}

void Storeroom_Process_4::add_broom() {
  // The rub is made once and copied into the tool's callback, so it outlives this method.
  // DustPatch must be filled before this point, because the rub is given its spots here.
  const OpacityRub sweep(*this, {.spots = DustPatch,
                                 .limit = 5,
                                 .gain = 0.08,
                                 .clip = {"HS_towel_rub.mp3", 0.79},
                                 .on_cleared = [this](Node& patch) { burst.ToolCompleteParticle(patch.position()); },
                                 .rounds_off = false});
  broom_ = add_tool({.thumb = "SC_spider_net_broom_thumb.png",
                     .use = "SC_spider_net_broom.png",
                     .home = {891.804f, 188.957f},
                     .lift = {50, 100},
                     .held_z = kHeldZ,
                     .moves_tray = true,
                     .hint = [this] { hint_at(*broom_, DustPatch.first_showing()); },
                     .on_pick = [this] { progress.ProgressPanel_Come(); },
                     .on_move =
                         [this, sweep] {
                           if (sweep.rub(*broom_)) retire(*broom_, 0.6, Step::Broom);
                         }});
}

// Lumps and batteries are made in bay order. A lump starts in its bay, tagged as done so that it
// stays idle until the dustbin has come. A battery's index is the size of the list before it is
// added, so the two get 0 and 1, and each uses it later to find its bay.
void Storeroom_Process_4::add_lumps_and_batteries() {
  for (const Vec2 bay : kBays) {
    lumps_.push_back(add_tool({.thumb = "SC_Dust_1.png",
                               .home = bay,
                               .starts_at = bay,
                               .look = {.z = 3, .tag = kDone},
                               .lift = {0, 80},
                               .held_z = kHeldZ,
                               .home_z = std::nullopt,
                               .hint = [this] { hint_lump(); },
                               .on_move = [this](TaskTool& lump) { Tool2_Action(lump); }}));
  }
  for (const Vec2 home : kBatteryHomes) {
    batteries_.push_back(add_tool({.thumb = "SCR_Thumb.png",
                                   .use = "SCR_Use_Battery.png",
                                   .home = home,
                                   .lift = {0, 100},
                                   .held_z = kHeldZ,
                                   .home_z = std::nullopt,
                                   .moves_tray = true,
                                   .moves_tray_from = 1,
                                   .hint = [this] { hint_battery(); },
                                   .on_move = [this](TaskTool& battery) { Tool3_Action(battery); },
                                   .index = batteries_.size()}));
  }
}

void Storeroom_Process_4::add_switch_and_wire() {
  switch_ = add_tool({.thumb = "SCR_switch_off.png",
                      .home = kSwitchPlace,
                      .starts_at = kSwitchPlace,
                      .look = {.z = 3, .tag = kDone},
                      .on_tap = [this] {
                        // The tag is changed at once, so the switch is no longer pending during
                        // the half second before the next step.
                        switch_->set_tag(kFinished);
                        switch_->set_image("SCR_switch_on.png");
                        audio::play("12_popup_open.mp3");
                        after(0.5, come(Step::WireEnd));
                      }});
  long_wire_ = add_tool({.thumb = "SV_Long_Wire.png",
                         .use = "SV_Long_Use_Wire.png",
                         .home = {874.561f, 208.435f},
                         .look = {.z = 2000},
                         .lift = {0, 100},
                         .held_z = kHeldZ,
                         .home_z = std::nullopt,
                         .hint =
                             [this] {
                               hand.OneWayHandMove({871.25f, 99.33f}, {491.27f, 364.55f});
                             },
                         .on_move = [this] { Tool4_Action(); }});
}

void Storeroom_Process_4::add_cables() {
  // The grips are unseen markers that only give the cable ends a place to be touched and met.
  // Their tag is neither pending nor done, which keeps the cables out of play until their step.
  const Look grip{.scale = 0.5f, .visible = false, .tag = kNotYet};
  Cable = add_sprites(*this, "LP_Cable_%d_1.png", kCables);
  CableEndA = add_sprites(*this, style.marker.image, CableEndAPosition, grip);
  CableEndB = add_sprites(*this, style.marker.image, CableEndBPosition, grip);
  Sparks = add_particles(*this, "ElectricEffect.plist", kParkPoint, {.z = 210, .visible = false}, kForever);
}

void Storeroom_Process_4::chain_steps() {
  on_come(Step::Broom, [this] {
    Smoke->restart();
    serve(broom_);
  });
  // The broom hands over to Cables, not to the next number.
  on_out(Step::Broom, [this] { dismiss(broom_, Step::Cables); });
  on_come(Step::Cables, [this] {
    CableEndA.set({.tag = kPending});
    CableEndB.set({.tag = kPending});
    TipMarker->set_scale(1);
    hint_cable();
  });
  on_come(Step::Lumps, [this] {
    // The lumps become pending only when the dustbin has arrived, or one could be thrown at a bin
    // that is still on its way.
    dustbin_->run(style.slide.in.to(kDustbinHome), [this] {
      lumps_.set({.tag = kPending});
      hint_lump();
    });
  });
  on_out(Step::Lumps, [this] { dustbin_->run(style.slide.out.by({0, -500}), wait(0.5), come(Step::Batteries)); });
  on_come(Step::Batteries, [this] {
    bring_tray({974.48f, 28.928f});
    bring_in(batteries_);
  });
  on_out(Step::Batteries, [this] { send_away({tray}, sequence(wait(0.5), come(Step::Switch))); });
  on_come(Step::Switch, [this] { offer_tap(*switch_, kSwitchPlace + Vec2{0, 60}); });
  on_come(Step::WireEnd, [this] { offer_tap(*WireEnd, {782.2f, 18.43f}, -90); });
  on_come(Step::LongWire, [this] {
    // Batteries are lifted to 5000 and the close-up lies at 1000, so they are hidden outright and
    // not left for it to cover.
    batteries_.set({.visible = false});
    BoardCloseUp->set_visible(true);
    bring_alone(long_wire_);
  });
}

// Only end A is asked, as it holds the state of the whole cable. Once every cable is joined the
// loop finds none and the hand is left alone.
void Storeroom_Process_4::hint_cable() {
  for (std::size_t k = 0; k < Cable.size(); ++k) {
    if (CableEndA[k]->tag() != kPending) continue;
    hand.OneWayHandMove(CableEndAPosition[k], CableEndBPosition[k]);
    return;
  }
}

void Storeroom_Process_4::hint_lump() {
  if (const TaskTool* lump = lumps_.first_pending(kFinished)) hint_to(*lump, {256.38f, 110.59f});
}

void Storeroom_Process_4::hint_battery() {
  if (const TaskTool* battery = batteries_.first_pending(kFinished)) hint_to(*battery, {660.92f, 185.34f});
}

void Storeroom_Process_4::touch_scenery() {
  if (WireEnd->tag() == kPending && touches(*WireEnd)) {
    Tap_Sound();
    WireEnd->set_tag(kDone);
    after(1, come(Step::LongWire));
  }
  // A cable can be taken by either end, and the opposite one becomes the goal. Joined cables are
  // skipped, since their end A is no longer pending.
  for (std::size_t k = 0; k < Cable.size(); ++k) {
    if (CableEndA[k]->tag() != kPending) continue;
    if (touches(*CableEndA[k])) return take_cable_end(k, *CableEndB[k]);
    if (touches(*CableEndB[k])) return take_cable_end(k, *CableEndA[k]);
  }
}

// The cable stays where it is: only sparks follow the finger.
void Storeroom_Process_4::take_cable_end(std::size_t cable, const Node& other_end) {
  Tap_Sound();
  Sparks->set_position(TouchPoint());
  Sparks->set_visible(true);
  work_sound.loop("electric.mp3");
  // The other end is captured by reference. It is one of the scene's own sprites and not a
  // temporary, so it is still there while the drag lasts.
  begin_drag(
      [this, cable, &other_end] {
        TipMarker->set_position(TouchPoint());
        Sparks->set_position(TouchPoint());
        if (overlap(*TipMarker, other_end)) Cable_Move(cable);
      },
      [this] { drop_cable_end(); });
}

// Called when the finger lets go and also by Cable_Move. Running it twice leaves the same state:
// silence, and the sparks hidden at their parking place.
void Storeroom_Process_4::drop_cable_end() {
  work_sound.stop();
  Sparks->set_position(kParkPoint);
  Sparks->set_visible(false);
}

// Joins one cable. Its end A is tagged before hint_cable is called, or the hand would show the
// same cable again. The pictures count from 1, so cable 0 takes LP_Cable_1_2.png. After the third
// cable the smoke and sparks are put out, and the counter is cleared for the lumps.
void Storeroom_Process_4::Cable_Move(std::size_t cable) {
  drop_cable_end();
  count_hit(*CableEndA[cable]);
  CableEndB[cable]->set_tag(kDone);
  Cable[cable]->set_image(numbered("LP_Cable_%d_2.png", static_cast<int>(cable) + 1));
  burst.ToolCompleteParticle(kCables[cable]);
  hint_cable();
  if (StepCounter < std::ssize(Cable)) return;

  storeroom::put_out(*Smoke);
  storeroom::put_out(*Sparks);
  StepCounter = 0;
  after(1, come(Step::Lumps));
}

// The lump is tagged kFinished, the tag that hint_lump hands to first_pending, so the next hint
// can move on to the other lump.
void Storeroom_Process_4::Tool2_Action(TaskTool& lump) {
  if (!lump.bounding_box().intersects({184, 113, 100, 100})) return;
  count_hit(lump, kFinished);
  Intersects_Sound();
  drop_into(*dustbin_, lump);
  burst.ToolCompleteParticle({192.098f, 160.514f}, {.delay = 0.5});
  hand.after(0, lump.options.hint);
  if (StepCounter < std::ssize(lumps_)) return;

  StepCounter = 0;
  // The fall in drop_into takes 0.2 and 0.5 seconds, so after 1 second the lump is hidden and the
  // bin can leave.
  after(1, out(Step::Lumps));
}

void Storeroom_Process_4::Tool3_Action(TaskTool& battery) {
  if (!battery.bounding_box().intersects({618, 146, 100, 100})) return;
  count_hit(battery, kFinished);
  Intersects_Sound();
  // The battery's index picks the bay, wherever in the shared area it was let in: battery 1 goes
  // to the second bay even if it came in over the first.
  battery.run(place(kBays[battery.options.index]), squash_pulse());
  burst.ToolCompleteParticle({657.85f, 187.39f}, {.delay = 0.5});
  hand.after(0, battery.options.hint);
  if (StepCounter < std::ssize(batteries_)) return;

  StepCounter = 0;
  after(0.5, out(Step::Batteries));
}

void Storeroom_Process_4::Tool4_Action() {
  // The wire comes up from below the screen, and is only so long.
  if (TouchPoint().y > 132) long_wire_->set_position({TouchPoint().x, 230});
  // The marker is reckoned from the wire, so this must follow the line that may move it. With the
  // wire held at 230 the tip stands at 430, and the finger steers it only sideways.
  TipMarker->set_position(long_wire_->position() + Vec2{0, 200});
  if (!tip_meets({355, 231, 300, 300})) return;

  finish_drag();
  Intersects_Sound();
  long_wire_->set_tag(kDone);
  long_wire_->run(move_to({494.342f, 236}, 0.2), [this] { ViewCompleteParticle(); });
  // LongWire is the last step, so it asks for the popup here and has no handler for its going.
  Popup_Close(3.2);
  burst.ToolCompleteParticle({492, 371}, {.delay = 0.5});
}
