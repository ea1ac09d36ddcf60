/*
 * Runs the engine's repair as a chain: water, welding, cap off, oil, cap back. The constructor
 * registers a handler for each step and starts the first; a handler waits for a tool or a tap, and
 * the answer's animation leads on through ToolCome or come until close_filler calls finish_task.
 * Water and welding fill the progress panel by rubbing TipMarker over their spots, and each
 * empties it again before the next step. The cap is one sprite throughout: cap_ is tapped off, and
 * cap_tool_ drags the same piece back.
 */
#include "rooms/garage/car_engine.h"

#include "rooms/garage/steps.h"

coin_panal* coin_GarageProcess_2 = nullptr;

namespace {

using garage::EngineStep;

enum class Come { Water = 1, Welder, CapOff, OilCan, CapBack };

constexpr Vec2 kCapOnEngine{262, 392};
constexpr Vec2 kFiller{254, 413};
// Where the welder lifts off to after a crack.
constexpr Vec2 kWelderAside{940, 123};
constexpr Vec2 kHintFrom{845, 96};
constexpr Vec2 kFillerHint{281, 340};
constexpr Vec2 kCapTap{282, 381};
const Glide kQuietHome{0.5};

}  // namespace

// shower_ hangs on the water can's use picture and sparks_ on the welder's, so both tools must
// stay declared before their particles in the header.
GarageProcess_2::GarageProcess_2()
    : GarageProcess("car_engine_bg__lanto.png", &coin_GarageProcess_2),
      smoke_(add_particles(*this, "Smoke_ghost 2.plist", {717, 618}, {}, kForever)),
      cap_(add_sprite("oil_top_lanto.png", kCapOnEngine)),
      cracks_(add_sprites(*this, "crack_%d_lanto.png", {{853, 453}, {762, 560}})),
      water_can_(add_tool_at({837, 154}, {.thumb = "water_can_thumb_lanto.png", .use = "water_can_use_lanto.png"})),
      // The can is drawn spout left, and the shower is turned to pour that way.
      shower_(add_particles(*water_can_->use, "hand_spa_shower.plist", {9, 30}, {.visible = false}, kForever)),
      welder_(add_tool_at({854, 159}, {.thumb = "welding_machine_thumb_lanto.png",
                                       .use = "welding_machine_use_lanto.png",
                                       .look = {.anchor = Vec2{0.4f, 0.7f}},
                                       .use_look = {.anchor = Vec2{0.2f, 0.5f}}})),
      sparks_(add_particles(*welder_->use, "electric.plist", {4, 334})),
      oil_can_(add_tool_at({886, 178}, {.thumb = "oil_can_thumb_lanto.png"})),
      pouring_can_(add_sprite("oil_can_use_lanto.png", {403, 498}, {.visible = false})),
      oil_(add_particles(*this, "coofeee_pl.plist", {295, 462})),
      // Slid away, the cap waits in the tray.
      cap_tool_(add_tool({.piece = cap_, .home = Vec2{863, 92}})),
      inlet_(add_hit_proxy({529, 435}, 6)),
      water_(*this, {.spots = {inlet_}, .gain = 0.39, .done_at = 95, .clip = {"add_water.mp3", 1.04}}),
      welding_(*this, {.spots = cracks_,
                       .limit = 9,
                       .gain = 0.20405,
                       // A crackle for each crack that the tip touches, on every move.
                       .on_contact =
                           [this] {
                             work_sound.play("electric.mp3");
                             sparks_->restart();
                           },
                       .on_cleared =
                           [this](Node& crack) {
                             // Runs inside rub, so weld can read welded_now_ as soon as rub
                             // returns.
                             ++StepCounter;
                             ++welded_now_;
                             burst.ToolCompleteParticle(crack.position());
                           },
                       .rounds_off = false}) {
  shower_->set_scale({-1, 1});
  // Sparks and oil wait stopped; on_contact and pour_oil restart them.
  sparks_->stop();
  oil_->stop();
  on_come(Come::Water, [this] { bring_water(); });
  on_come(Come::Welder, [this] { bring_welder(); });
  on_come(Come::CapOff, [this] { offer_cap(); });
  on_come(Come::OilCan, [this] { bring_oil_can(); });
  on_come(Come::CapBack, [this] { bring_cap(); });
  ToolCome(Come::Water);
}

void GarageProcess_2::bring_water() {
  bring_in({water_can_->thumb, tray});
  await_tool({.step = EngineStep::Water,
              .tools = {water_can_},
              .tip = Vec2{-150, -60},
              .hint =
                  [this] {
                    hand.OneWayHandMove(kHintFrom, {535, 376});
                  },
              .on_pick = [this] { progress.ProgressPanel_Come(); },
              .on_move = [this] { pour_water(); },
              .on_drop = [this] { shower_->set_visible(false); }},
             Tray::Ducks);
}

void GarageProcess_2::pour_water() {
  // The water shows once the spout meets the inlet, and then until the can is dropped or the
  // filling is done.
  if (progress.percentage() <= 95 && overlap(*TipMarker, *inlet_)) shower_->set_visible(true);
  if (!water_.rub(*TipMarker)) return;
  // Ends the drag first, so that further moves do not come back here.
  finish_drag();
  smoke_->stop();
  progress.ProgressPanel_Go();
  burst.ToolCompleteParticle(inlet_->position());
  shower_->set_visible(false);
  // The can is home after 1 s, 0.5 s of waiting and 0.5 s of gliding, which is the time given to
  // the thumb's exit below.
  water_can_->use->run(wait(0.5), water_can_->go_home(kQuietHome));
  water_can_->thumb->run(leaves_with_tray(1, [this] {
    // Emptied for the welder, which fills the same bar.
    progress.set_percentage(0);
    ToolCome(Come::Welder);
  }));
  tray_calls_back(0.8);
}

void GarageProcess_2::bring_welder() {
  StepCounter = 0;
  bring_in({welder_->thumb, tray});
  await_tool({.step = EngineStep::Welder,
              .tools = {welder_},
              .tip = Vec2{-120, 150},
              .hint =
                  [this] {
                    hand.OneWayHandMove(kHintFrom, {853, 413});
                  },
              .on_pick =
                  [this] {
                    progress.ProgressPanel_Come();
                    TipMarker->set_scale(1);
                  },
              .on_move = [this] { weld(); },
              .on_home = [this] { sparks_->stop(); }},
             Tray::Ducks);
}

// The tip may cover both cracks, and finish both with one move.
void GarageProcess_2::weld() {
  // Must be cleared before rub, whose on_cleared counts the cracks finished by this move: 0, 1 or
  // 2.
  welded_now_ = 0;
  const bool both = welding_.rub(*TipMarker);
  if (welded_now_ == 0) return;
  finish_drag();
  sparks_->stop();
  // The lift takes 0.5 s, and both branches below allow for the same 0.5 s before they go on.
  welder_->use->run(move_to(kWelderAside, 0.5), [this] { welder_->put_down(); });
  if (both) {
    cracks_welded();
  } else {
    first_crack_welded();
  }
}

// The welder is picked up again for the second crack.
void GarageProcess_2::first_crack_welded() {
  // Brings the tray back by a relative move, so it must still be 1000 to the right when this
  // starts.
  tray->run(move_by({-1000, 0}, 0.5));
  after(0.5, [this] { await_again(no_hint); });
}

void GarageProcess_2::cracks_welded() {
  StepCounter = 1000;
  // The bar is filled outright, whatever the rubbing has reached.
  progress.set_percentage(100);
  progress.ProgressPanel_Go();
  welder_->thumb->run(leaves_with_tray(0.5, [this] {
    progress.set_percentage(0);
    ToolCome(Come::CapOff);
  }));
  tray_calls_back(0.3);
}

// A tap, and the cap slides off into the tray.
void GarageProcess_2::offer_cap() {
  await_tap({.step = EngineStep::CapOff,
             .on = {cap_},
             .hint = [this] { hand.HandTapEffect(kCapTap); },
             .then =
                 [this] {
                   // Over the tray, where it waits.
                   cap_->move_under(*this, 0);
                   // The cap slides from {262, 392} to {1262, 392} and is then put at {1863, 92}:
                   // 1000 to the right of cap_tool_'s home, from where bring_in can slide it.
                   cap_->run(spawn(sound("MacroTool_Come.mp3"), move_by({1000, 0}, 1, Ease::BackInOut)),
                             place({1863, 92}), wait(0.6), come(Come::OilCan));
                 },
             .hint_delay = 1.1});
}

void GarageProcess_2::bring_oil_can() {
  bring_in({oil_can_->thumb, tray});
  await_tool({.step = EngineStep::OilCan,
              .tools = {oil_can_},
              .targets = {TipMarker},
              .quiet_hit = true,
              .hint = [this] { hand.OneWayHandMove(kHintFrom, kFillerHint); },
              .on_pick =
                  [this] {
                    // Here the marker is the target and the can itself must reach it, while for
                    // water and welding the marker is the tool's tip.
                    TipMarker->set_position(kFiller);
                    TipMarker->set_scale(1);
                  },
              .on_hit = [this] { pour_oil(); }},
             Tray::Ducks);
}

// The can tips over the filler, and a bigger picture of it pours.
void GarageProcess_2::pour_oil() {
  // The oil starts 0.1 s after pouring_can_ shows, and stops as that picture hides at 2.5 s.
  after(0.6, [this] {
    audio::play("liquidPour_Jorb.mp3");
    oil_->restart();
  });
  // Tipped by 0.5 s, hidden until 2.5 s while pouring_can_ stands in for it, upright at 3 s and
  // home at 3.5 s. It has left by 4.2 s, and CapBack comes at 4.8 s.
  oil_can_->thumb->run(place({397, 532}), rotate_to(-90, 0.5), hide(), wait(2), show(), rotate_to(0, 0.5),
                       move_to(oil_can_->HomePosition, 0.5), wait(0.5), move_by({1000, 0}, 0.2), wait(0.6),
                       come(Come::CapBack));
  pouring_can_->run(
      wait(0.5), show(), wait(2), [this] { oil_->stop(); }, hide(), burst.at(kFiller));
  tray_calls_back(3.3);
}

void GarageProcess_2::bring_cap() {
  bring_in({cap_, tray});
  await_tool({.step = EngineStep::CapBack,
              .tools = {cap_tool_},
              .targets = {TipMarker},
              .hint = [this] { hand.OneWayHandMove(kHintFrom, kFillerHint); },
              .on_pick = [this] { TipMarker->set_position(kFiller); },
              .on_hit = [this] { close_filler(); }},
             Tray::Ducks);
}

// The tray stays out.
void GarageProcess_2::close_filler() {
  // The 1 s after the burst leaves the closed engine in view before finish_task ends the scene's
  // work.
  cap_->run(hop_to(kCapOnEngine), burst.at(kFiller), wait(1), [this] { finish_task(); });
}
