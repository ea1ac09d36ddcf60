/*
 * Plays the tyre repair in three stages, mop, screwdriver and pump, each started by ToolCome and
 * ending by scheduling the next, until pump_up finishes the task. The mop goes round three times
 * under one step, with StepCounter counting the cleared spots. target_ is an unseen hit area that
 * the last two tools share, so it has to be moved between them.
 */
#include "rooms/garage/tyre.h"

#include "rooms/garage/steps.h"

coin_panal* coin_GarageProcess_5 = nullptr;

namespace {

using garage::TyreStep;

enum class Come { Mop = 1, Screwdriver, Pump };

constexpr Vec2 kToolHome{812, 124};
// A spot whose opacity is below this counts as cleared; spot_cleared then takes the faint rest
// away at once.
constexpr int kOilLeft = 10;
// Each move over a spot takes this much of the three spots' oil.
constexpr double kMopGain = 0.13603333333333334;
const Glide kQuietHome{0.5};

}  // namespace

GarageProcess_5::GarageProcess_5()
    : GarageProcess("fifth_process_bg_lanto.png", &coin_GarageProcess_5),
      puncture_([this] {
        add_sprite("Process5_car_lanto.png", {441, 417});
        return add_sprite("Pro5_puncture_front_lanto.png", {553, 219});
      }()),
      spots_(add_sprites(*this, "oil_floor%d_lanto.png", {{135, 96}, {395, 102}, {671, 121}})),
      screw_(add_sprite("screw_1_lanto.png", {779, 297})),
      mop_(add_tool_at(kToolHome, {.thumb = "mop_thumb_lanto.png", .use = "mop_use_lanto.png"})),
      screwdriver_(
          add_tool_at(kToolHome, {.thumb = "screw_driver_thumb_lanto.png", .use = "screw_driver_use_1_lanto.png"})),
      pump_(add_tool_at({895, 169}, {.thumb = "airpump_thumb_lanto.png"})),
      pumping_(add_sprite("airpump_use_1_lanto.png", {670, 285}, {.visible = false})),
      ring_(add<HintRing>("round_indicator_lanto.png", Vec2{800, 295})),
      target_(add_hit_proxy({758, 327}, 1)) {
  ring_->turn();
  on_come(Come::Mop, [this] { bring_mop(); });
  on_come(Come::Screwdriver, [this] { bring_screwdriver(); });
  on_come(Come::Pump, [this] { bring_pump(); });
  ToolCome(Come::Mop);
}

// Starts the count of cleared spots from zero, since spot_cleared tells the last spot by it.
void GarageProcess_5::bring_mop() {
  StepCounter = 0;
  bring_in({mop_->thumb, tray});
  await_tool({.step = TyreStep::Mop,
              .tools = {mop_},
              .tip = Vec2{-50, -110},
              .hint =
                  [this] {
                    hand.OneWayHandMove({828, 89}, {384, 92});
                  },
              .on_pick = [this] { progress.ProgressPanel_Come(); },
              .on_move = [this] { mop(); }},
             Tray::Ducks);
}

// Only one spot takes a move: the first that still has oil.
void GarageProcess_5::mop() {
  Sprite* spot = nullptr;
  for (Sprite* candidate : spots_) {
    // The opacity test makes mop() pass over cleared spots, which are at 0. Taking one spot a move
    // keeps the bar in step with the oil removed.
    if (candidate->opacity() >= kOilLeft && overlap(*TipMarker, *candidate)) {
      spot = candidate;
      break;
    }
  }
  if (!spot) return;
  work_sound.keep_playing({"mop.mp3", 1});
  // A spot that starts at 255 is cleared by its 246th move, at opacity 9. Three such spots add 738
  // x 0.13603, about 100.4, so the last one sets the bar to exactly 100.
  spot->set_opacity(spot->opacity() - 1);
  progress.add(kMopGain);
  if (spot->opacity() < kOilLeft) spot_cleared(*spot);
}

// The mop goes home after each spot.
void GarageProcess_5::spot_cleared(Sprite& spot) {
  finish_drag();
  ++StepCounter;
  spot.set_opacity(0);
  burst.ToolCompleteParticle(spot.position());
  mop_->use->run(mop_->go_home(kQuietHome));
  // For the first two spots the tray is back at 0.5 s, and the mop can be taken again at 0.6 s.
  if (StepCounter <= 2) {
    tray->run(wait(0.3), move_by({-1000, 0}, 0.2));
    after(0.6, [this] { await_again(no_hint); });
    return;
  }
  work_sound.stop();
  progress.set_percentage(100);
  progress.ProgressPanel_Go();
  // The tray arrives at 0.5 s as the mop's thumbnail shows, and both leave at 1 s. The screwdriver
  // follows at 1.5 s.
  mop_->thumb->run(wait(0.5), show(), wait(0.5), move_by({1000, 0}, 0.2));
  tray_calls_back(0.3);
  after(1.5, [this] {
    ToolCome(Come::Screwdriver);
    progress.set_percentage(0);
  });
}

// The turning ring marks the screw; there is no hand.
void GarageProcess_5::bring_screwdriver() {
  ring_->set_visible(true);
  bring_in({screwdriver_->thumb, tray});
  await_tool({.step = TyreStep::Screwdriver,
              .tools = {screwdriver_},
              .tip = Vec2{-100, -10},
              .targets = {target_},
              .quiet_hit = true,
              .hint = no_hint,
              .on_pick = [this] { TipMarker->set_scale(1); },
              .on_hit = [this] { turn_screw(); }},
             Tray::Ducks);
}

void GarageProcess_5::turn_screw() {
  // The sound waits until the screwdriver has reached the screw, which takes 0.5 s.
  after(0.6, [this] { work_sound.play("Screw_Fitting.mp3"); });
  ring_->set_visible(false);
  screwdriver_->use->run(move_to({890, 316}, 0.5), animate(frames("screw_driver_use_%d_lanto.png", 1, 2), 0.3), wait(1),
                         screwdriver_->go_home(kQuietHome));
  // The screw changes its picture at 1.5 s, while the screwdriver is still at work on it.
  screw_->run(wait(1.5), change_image("screw_3_lanto.png"), burst.at(screw_));
  screwdriver_->thumb->run(leaves_with_tray(2.6, come(Come::Pump)));
  tray_calls_back(2.4);
}

void GarageProcess_5::bring_pump() {
  bring_in({pump_->thumb, tray});
  await_tool({.step = TyreStep::Pump,
              .tools = {pump_},
              .targets = {target_},
              .quiet_hit = true,
              .hint =
                  [this] {
                    hand.OneWayHandMove({865, 142}, {571, 244});
                  },
              .on_pick =
                  [this] {
                    // Until now the target has stood over the screw; it must be at the valve
                    // before the pump can hit it.
                    target_->set_position({562, 269});
                  },
              .on_hit = [this] { pump_up(); }},
             Tray::Ducks);
}

// The pump works on its own until the tyre is round, then leaves; the tray stays out.
void GarageProcess_5::pump_up() {
  after(0.5, [this] { work_sound.play("air_fill.mp3"); });
  pump_->thumb->set_visible(false);
  pumping_->set_visible(true);
  pumping_->run(forever(animate(frames("airpump_use_%d_lanto.png", 1, 2), 0.3)));
  // Runs beside the endless animation above, so the pump keeps working while it waits and while it
  // slides out. After 3 s the flat part is hidden, which shows the car's tyre beneath.
  pumping_->run(
      wait(3),
      [this] {
        work_sound.stop();
        burst.ToolCompleteParticle(puncture_->position());
        puncture_->set_visible(false);
      },
      wait(0.5), spawn(sound("MacroTool_Come.mp3"), move_by({1000, 0}, 1, Ease::BackInOut)), wait(1),
      [this] { finish_task(); });
}
