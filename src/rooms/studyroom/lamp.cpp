/*
 * Runs a seven-step repair as a chain of callbacks. The constructor builds the sprites and tools,
 * registers what happens when a step comes in or goes out, and then starts the first step. Drags
 * and taps end up in the action methods, which play an animation and lead on to the next step.
 * Tags mark the parts that can be worked on. The screws and the old light share StepCounter, so it
 * has to be back at zero before the next step that counts.
 */
#include "rooms/studyroom/lamp.h"

#include <utility>

#include "rooms/kit/opacity_rub.h"
#include "rooms/studyroom/task_style.h"

coin_panal* coin_panal_Studyroom_Process_4 = nullptr;

namespace {

enum class Step { Unscrew = 1, Glass, OldLight, Dust, NewLight, Cover, ScrewIn };

constexpr Vec2 kScrewdriverHome{876.411f, 170.359f};
constexpr Vec2 kTrayRest{935.594f, 98.059f};
constexpr Vec2 kLightPlace{504, 376};
constexpr Vec2 kDustPoint{498, 376};
constexpr Rect kLampBox{416, 303, 200, 200};
constexpr Vec2 kRingBelowScrew{0, -20};

// Screw k, ring k and driver point k belong together, so both lists need the same order and
// length. A driver point lies about 27 to the right of its screw and 41 to 43 above it: the first
// is at 540.4 against 512.77, and at 138.24 against 97.28.
const std::vector<Vec2> kScrewPoints{{512.77f, 97.28f}, {209.56f, 385.03f}, {512, 688.13f}, {799.86f, 386.05f}};
constexpr Vec2 kDriverPoints[] = {{540.4f, 138.24f}, {237.19f, 428.03f}, {538.87f, 731.14f}, {826.72f, 428.03f}};

RoomStyle lamp_style() {
  RoomStyle style = study_task_style("SRV_P4_bg.png", &coin_panal_Studyroom_Process_4);
  style.progress.z = 0;
  style.burst.z = 100;
  return style;
}

}  // namespace

// How a screwdriver works on a screw, out or in.
struct Studyroom_Process_4::Turn {
  // Added to the driver point before the driver hops and turns. For the first screw on the way
  // out, 138.24 + 10 starts it at 148.24 and a travel of 68 ends it at 216.24. On the way in it
  // starts at 183.24 and a travel of -65 ends it at 118.24.
  Vec2 driver_offset;
  float travel;
  // The driver's two frames play twice. At 0.2 that takes 0.8 s, as long as the travel; at 0.3 it
  // takes 1.2 s, so the driver still turns for 0.4 s after it has stopped moving.
  Seconds frame_time;
  std::vector<std::string> screw_frames;
  // The screw drops out of the lamp.
  bool drops;
  std::string burst;
  // The step that goes out after the last screw.
  StepNumber step;
};

namespace {

const std::vector<std::string> kDriverFrames{"SV_screw_driver_use_1.png", "SV_screw_driver_use_2.png"};

}  // namespace

Studyroom_Process_4::Studyroom_Process_4() : ProcessScene(lamp_style()) {
  // No sprite or tool starts with these images. They first appear in the middle of an animation,
  // so they are loaded ahead.
  for (const char* image : {"SRV_screw_02.png", "SRV_screw_03.png", "SV_screw_driver_use_2.png"}) preload_image(image);
  add_sprite("SC_Back_lamp.png", {513.689f, 352.96f}, {.z = 1});
  dust_ = add_sprite("SC_Tool_3_dust.png", kDustPoint, {.z = 2});
  tray->set_z(5);
  add_tools();
  add_new_parts();
  // The tools' callbacks read the screws and rings only when they run, so these can be filled
  // after add_tools, but they must be there before the first step comes in.
  screws_ = add_sprites(*this, "SRV_screw_01.png", kScrewPoints, {.z = 4});
  rings_ = add_rings(kScrewPoints, kRingBelowScrew, 5);
  chain_steps();
  // No flash: the screwdriver is on its way at once.
  ToolCome(Step::Unscrew);
}

void Studyroom_Process_4::add_tools() {
  // Static, because the callbacks in turn_screw keep a reference to it and run after add_tools has
  // returned.
  static const Turn kOut{
      {0, 10}, 68, 0.2, {"SRV_screw_02.png", "SRV_screw_03.png"}, true, "SV_All_tool_final_pa.plist", Step::Unscrew};
  // A local, so the towel's move callback takes its own copy.
  const OpacityRub wipe(
      *this, {.spots = {dust_}, .limit = 5, .gain = 0.39, .clip = {"HS_towel_rub.mp3", 0.79}, .rounds_off = false});

  first_screwdriver_ = add_tool({.thumb = "SV_screw_driver_thumb.png",
                                 .use = "SV_screw_driver_use_1.png",
                                 .home = kScrewdriverHome,
                                 .look = {.z = 6},
                                 .lift = {0, 100},
                                 .tip = {0, -40},
                                 .home_z = std::nullopt,
                                 .moves_tray = true,
                                 .hint = [this] { hint_screw(*first_screwdriver_, {}); },
                                 .on_move = [this](TaskTool& held) { turn_screw(held, kOut); }});
  // The glass and the old light are the lamp's own, and wait for their turn.
  glass_ = add_tool({.thumb = "SRV_Glass_Break_up_part.png",
                     .home = {504.207f, 369.79f},
                     .starts_at = Vec2{504.207f, 369.79f},
                     .look = {.z = 3, .tag = kDone},
                     .hint =
                         [this] {
                           // Silent until the step sets kPending, and silent again once the tap
                           // has set kFinished.
                           if (glass_->tag() == kPending) hand.HandTapEffect({789.88f, 404.48f});
                         },
                     .on_tap = [this] { Tool2_Action(); }});
  old_light_ = add_tool({.thumb = "SRC_light.png",
                         .home = kLightPlace,
                         .starts_at = kLightPlace,
                         .look = {.z = 6, .tag = kDone},
                         .hint =
                             [this] {
                               if (old_light_->tag() == kPending) hand.HandTapEffect({492, 382});
                             },
                         .on_tap = [this] { Tool3_Action(); }});
  towel_ = add_tool({.thumb = "SCR_towel.png",
                     .use = "SCR_towel_use.png",
                     .home = {906.805f, 146.854f},
                     .look = {.z = 6},
                     .lift = {0, 80},
                     .home_z = std::nullopt,
                     .moves_tray = true,
                     .hint =
                         [this] {
                           // Goes by the dust that is left, not by a tag, so the hint stays
                           // available until the dust is fully gone.
                           if (dust_->opacity() != 0) hint_to(*towel_, kDustPoint);
                         },
                     .on_pick = [this] { progress.ProgressPanel_Come(); },
                     .on_move =
                         [this, wipe] {
                           if (wipe.rub(*towel_)) Tool4_Action();
                         }});
}

void Studyroom_Process_4::add_new_parts() {
  static const Turn kIn{{0, 45}, -65, 0.3, {"SRV_screw_02.png", "SRV_screw_01.png"}, false, "", Step::ScrewIn};
  new_light_ = add_tool({.thumb = "SC_Light_Panel.png",
                         .use = "SRC_light.png",
                         .home = {929.856f, 105.01f},
                         .look = {.z = 6},
                         .lift = {0, 100},
                         .home_z = std::nullopt,
                         .hint =
                             [this] {
                               if (new_light_->tag() == kPending) hint_to(*new_light_, {496.65f, 367.62f});
                             },
                         .on_move = [this] { fit(*new_light_, kLightPlace, Step::Cover); }});
  cover_ = add_tool({.thumb = "SCR_Up_Part.png",
                     .use = "SCR_Up_Part_Use.png",
                     .home = {914.78f, 106.105f},
                     .look = {.z = 6},
                     .lift = {0, 100},
                     .home_z = std::nullopt,
                     .hint =
                         [this] {
                           if (cover_->tag() == kPending) hint_to(*cover_, {206.49f, 415.75f});
                         },
                     .on_move =
                         [this] {
                           fit(*cover_, {504.098f, 370}, Step::ScrewIn);
                         }});
  // Held at z 300 to stay above the new screws, which lie at 202, and their rings at 201.
  second_screwdriver_ = add_tool({.thumb = "SV_screw_driver_thumb.png",
                                  .use = "SV_screw_driver_use_1.png",
                                  .home = kScrewdriverHome,
                                  .look = {.z = 6},
                                  .lift = {0, 100},
                                  .held_z = 300,
                                  .home_z = std::nullopt,
                                  .moves_tray = true,
                                  .hint =
                                      [this] {
                                        hint_screw(*second_screwdriver_, {0, 20});
                                      },
                                  .on_move = [this](TaskTool& held) { turn_screw(held, kIn); }});
}

// Unscrew and Dust lead on from their on_out handlers. Glass, OldLight, NewLight and Cover lead on
// straight from their action methods and so have no on_out handler.
void Studyroom_Process_4::chain_steps() {
  on_come(Step::Unscrew, [this] {
    for (std::size_t k = 0; k < rings_.size(); ++k) rings_[k]->set_visible(true);
    bring_tray(kTrayRest);
    bring_in({first_screwdriver_});
  });
  on_out(Step::Unscrew, [this] {
    send_away({tray});
    first_screwdriver_->run(move_by({500, 0}, 0.5), wait(0.5), come(Step::Glass));
  });
  on_come(Step::Glass, [this] {
    // The tag has to come first, since the hint does nothing unless it finds kPending.
    glass_->set_tag(kPending);
    glass_->options.hint();
  });
  on_come(Step::OldLight, [this] {
    // The old light borrows the first screw's ring; drop_screws_in puts it back beside its screw.
    rings_[0]->set_position(kLightPlace);
    rings_[0]->set_visible(true);
    old_light_->set_tag(kPending);
    old_light_->options.hint();
  });
  on_come(Step::Dust, [this] {
    bring_tray({954.358f, 73.183f});
    bring_alone(towel_);
  });
  on_out(Step::Dust, [this] {
    send_away({tray});
    send_away({towel_}, come(Step::NewLight));
  });
  on_come(Step::NewLight, [this] { bring_alone(new_light_); });
  on_come(Step::Cover, [this] { bring_alone(cover_); });
  on_come(Step::ScrewIn, [this] {
    bring_tray(kTrayRest, 2);
    drop_screws_in();
    bring_in({second_screwdriver_}, 2);
  });
  // Brings in no further step, because turn_screw ends the scene itself.
  on_out(Step::ScrewIn, [this] {
    send_away({tray});
    second_screwdriver_->run(move_by({500, 0}, 0.5), wait(0.5));
  });
}

// One after another, from above, each into its ring.
void Studyroom_Process_4::drop_screws_in() {
  for (std::size_t k = 0; k < screws_.size(); ++k) {
    Sprite& screw = *screws_[k];
    // Unscrewing left the screws at kDone, so they are made pending again for the second
    // screwdriver. The new z lifts them above the cover, which is at 6.
    screw.set({.z = 202, .tag = kPending});
    screw.set_image("SRV_screw_03.png");
    screw.set_position(kScrewPoints[k] + Vec2{0, 1000});
    // Screw k waits k half seconds, so the four start at 0, 0.5, 1 and 1.5 s. A ring shows only
    // when its screw has landed.
    screw.run(wait(0.5 * static_cast<double>(k)), style.slide.in.to(kScrewPoints[k]), [this, k] {
      rings_[k]->set({.z = 201, .visible = true});
      rings_[k]->set_position(kScrewPoints[k] + kRingBelowScrew);
    });
  }
}

void Studyroom_Process_4::hint_screw(const TaskTool& screwdriver, Vec2 offset) {
  OneWayHand(screwdriver, screws_, offset);
}

void Studyroom_Process_4::turn_screw(TaskTool& screwdriver, const Turn& turn) {
  const auto k = hits(screws_);
  if (!k) return;
  Sprite& screw = *screws_[*k];
  rings_[*k]->set_visible(false);
  hand.HideHand();
  Intersects_Sound();
  // Counted at the hit, but tested only after the driver's animation.
  ++StepCounter;
  screw.set_tag(kDone);
  finish_drag();
  // The wait matches the driver's hop of 0.5 s, so the screw starts to turn when the driver does.
  // On the way out it then falls by 800; on the way in the last action is empty and it stays.
  screw.run(wait(0.5), animate(turn.screw_frames, 0.3), turn.drops ? move_by({0, -800}, 0.5) : Action());
  screwdriver.run(
      place(kDriverPoints[*k] + turn.driver_offset), jump_by({}, 0.5, {.height = 100}),
      spawn(repeat(2, animate(kDriverFrames, turn.frame_time)), move_by({0, turn.travel}, 0.8),
            sound("Screw_Fitting.mp3")),
      [this, &screwdriver] { ToolEnd(screwdriver); }, wait(0.5),
      [this, &screwdriver, &turn, point = kScrewPoints[*k]] {
        // With four screws, counts 1 to 3 end here with a burst, and 4 goes on to close the step.
        if (StepCounter < std::ssize(screws_)) {
          burst.ToolCompleteParticle(point, {.file = turn.burst});
          return;
        }
        screwdriver.set_tag(kFinished);
        ToolOut(turn.step);
        StepCounter = 0;
        // Unscrewing goes on through its on_out handler; only the last step completes the scene.
        if (turn.step.value != static_cast<int>(Step::ScrewIn)) return;
        ViewCompleteParticle();
        Popup_Close(3);
      });
}

void Studyroom_Process_4::Tool2_Action() {
  glass_->set_tag(kFinished);
  glass_->run(knock_loose(), sound("tools_fall.mp3"), move_by({-1000, 0}, 0.5), come(Step::OldLight));
}

void Studyroom_Process_4::Tool3_Action() {
  // The light takes two taps. The first makes the count 1, and the hint shows again because the
  // tag is still kPending. The second makes it 2, and the light comes out.
  ++StepCounter;
  old_light_->run(knock_loose(), [this] {
    if (StepCounter < 2) {
      old_light_->options.hint();
      return;
    }
    rings_[0]->set_visible(false);
    StepCounter = 0;
    old_light_->set_tag(kFinished);
    old_light_->run(sound("tools_fall.mp3"), move_by({-1000, 0}, 0.5));
    // Not part of the light's own sequence, so the dust step comes while the light is still
    // sliding off.
    ToolCome(Step::Dust);
  });
}

void Studyroom_Process_4::Tool4_Action() {
  retire(*towel_, 0.6, Step::Dust);
  burst.ToolCompleteParticle(kScreenCentre);
}

void Studyroom_Process_4::fit(TaskTool& part, Vec2 place, StepNumber next) {
  // Tested on each move of the part, so the tag keeps it from being fitted twice: the first hit
  // sets kDone. The box spans 416 to 616 across and 303 to 503 up, which takes in both resting
  // places.
  if (!tip_meets(kLampBox) || part.tag() != kPending) return;
  // The next step stands at the end of the sequence, so it waits until the part has settled.
  part.run(move_to(place, 0.3), squash_pulse(), come(next));
  part.set_tag(kDone);
  Intersects_Sound();
  finish_drag();
  burst.ToolCompleteParticle({512.636f, 354.871f}, {.delay = 0.5});
}
