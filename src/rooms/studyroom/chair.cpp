/*
 * Takes the chair repair from sawing a plank to hammering in nails, in six steps linked by the
 * handlers in chain_steps. An action method checks that its tool has reached its target, changes
 * tags and runs an animation; the end of that animation, or an exit it starts, brings the next
 * step. Halfway through, show_big_chair swaps the bench for the whole chair, and the later steps
 * work on that. StepCounter is shared by the cuts, sensors, nails and blows, and each stage sets
 * it back to zero when it ends.
 */
#include "rooms/studyroom/chair.h"

#include <array>

#include "rooms/studyroom/task_style.h"

coin_panal* coin_panal_Studyroom_Process_1 = nullptr;

namespace {

enum class Step { Saw = 1, Paint, BrokenPart, NewPart, Nails, Hammer };
// Numbered apart from Step: Nails is 5 as a step but 3 as an exit. BrokenPart and NewPart have no
// exit, because their own animations bring the next step.
enum class Exit { Saw = 1, Paint, Nails, Hammer };

constexpr int kSawn = 1000;

constexpr Vec2 kPlankAtSaw{549.911f, 369.205f};
constexpr Vec2 kPlankToPaint{481.3f, 371.71f};
constexpr Vec2 kPanelPlace{493.146f, 516.848f};
constexpr Vec2 kBrushHint{468.25f, 381.95f};
constexpr Rect kPanelDrop{423, 450, 100, 100};
constexpr Vec2 kTrayAtNails{954.826f, 66.663f};

// The saw runs along three points of each line; it starts where the hint ends.
constexpr std::array<Vec2, 3> kSawPaths[] = {
    {{{444.902f, 638.76f}, {620.446f, 703}, {776, 635.88f}}},
    {{{446.449f, 168}, {633.678f, 168}, {776, 168}}},
};

// Index k means the same spot in kNailPoints, kHammerPoints, the rings and nail_heads_, so these
// must keep one order. The nails in the tray are not tied to it: a nail may go into whichever ring
// it reaches.
const std::vector<Vec2> kNailPoints{
    {428.414f, 583.469f}, {612.023f, 599.757f}, {429.895f, 454.647f}, {612.763f, 467.233f}};
constexpr Vec2 kHammerPoints[] = {{451.47f, 491.036f}, {639.521f, 508.064f}, {456.653f, 366.656f}, {635.82f, 380.723f}};
// Added to a hammer point to place its ring: (451.47, 491.036) gives a ring at (421.47, 546.036).
constexpr Vec2 kRingFromHammer{-30, 55};

struct NailHome {
  Vec2 home;
  float rotation;
};
constexpr NailHome kNailHomes[] = {
    {{904.505f, 138.016f}, 0}, {{943.396f, 159.742f}, 50}, {{907.438f, 107.769f}, 30}, {{874.441f, 103.542f}, -145}};

// Spread over the plank: the paint is done when each has been under the brush.
const std::vector<Vec2> kSensors{
    {337.75f, 663.55f}, {410.67f, 657.41f}, {485.13f, 655.36f}, {557.29f, 656.39f}, {624.84f, 647.17f},
    {334.68f, 575.49f}, {413.74f, 575.49f}, {492.04f, 571.39f}, {566.5f, 572.42f},  {616.4f, 516.1f},
    {542.7f, 489.47f},  {460.57f, 486.4f},  {379.97f, 496.64f}, {340.05f, 399.36f}, {412.21f, 387.07f},
    {491.27f, 372.74f}, {570.34f, 375.81f}, {627.91f, 311.3f},  {541.94f, 286.72f}, {451.36f, 295.94f},
    {366.92f, 308.23f}, {344.66f, 219.14f}, {426.03f, 219.14f}, {507.39f, 205.82f}, {589.53f, 221.18f},
    {346.96f, 125.95f}, {426.03f, 134.14f}, {511.23f, 117.76f}, {591.06f, 126.98f}, {622.54f, 425.99f},
};

RoomStyle chair_style() {
  RoomStyle style = study_task_style("SRV_bg1.png", &coin_panal_Studyroom_Process_1);
  // Higher than the 500 given to held tools, so a burst is not hidden behind them.
  style.burst.z = 1000;
  return style;
}

std::vector<Vec2> ring_points() {
  std::vector<Vec2> points;
  for (const Vec2 point : kHammerPoints) points.push_back(point + kRingFromHammer);
  return points;
}

}  // namespace

Studyroom_Process_1::Studyroom_Process_1()
    : ProcessScene(chair_style(), 0.3),
      left_machine_(add_sprite("SRV_Left_Machine.png", {254.063f, 362.839f})),
      plank_(add_sprite("SRV_wood_01.png", {549.911f, 1500})),
      cut_pieces_(add_sprites(*this, "SRV_cut_part_%d.png", {kPlankAtSaw, kPlankAtSaw}, {.visible = false})),
      right_machine_(add_sprite("SRV_Right_Machine.png", {793.165f, 360.558f})),
      // Over the plank, which it colours in.
      paint_(*this, {.image = "SRV_wood_Color.png", .at = {496.951f, 361.152f}, .z = 1, .offset = {0, 15}}),
      big_chair_(add_sprite("SRV_Big_Chair.png", {564.81f, 329.767f}, {.z = 2, .visible = false})),
      sensors_(*this, kSensors, 0.5f) {
  // These images are swapped in during the task, for the background, the cut plank, the hammer's
  // blow and the driven nail, so they are loaded before play starts.
  for (const char* image :
       {"SRV_Bg2.png", "SRV_wood_02.png", "SRV_wood_03.png", "SV_hammer_use_2.png", "SRV_P1_Nail_01.png"}) {
    preload_image(image);
  }
  add_tools();
  // Attached to the saw, so it has to come after add_tools has set saw_.
  sawdust_ = add_particles(*saw_, "SVR_Woodparticle.plist", {90, 16}, {.z = -1, .visible = false}, kForever);
  sawdust_->stop();
  cut_lines_ =
      add_sprites(*this, "SRV_out_line_%d.png", {{542.359f, 630.946f}, {551.152f, 124.065f}}, {.visible = false});
  // Hidden until a nail settles there. hint_nail reads this visibility to tell free spots from
  // filled ones, so it is more than decoration.
  nail_heads_ = add_sprites(*this, "SRV_P1_Nail_02.png", kNailPoints, {.z = 50, .visible = false});
  rings_ = add_rings(ring_points(), {}, 15);
  chain_steps();
  open();
}

void Studyroom_Process_1::add_tools() {
  saw_ = add_tool({.thumb = "SRV_saw.png",
                   .home = {901.902f, 160.707f},
                   .lift = {0, 100},
                   .tip = {0, -40},
                   .held_z = std::nullopt,
                   .moves_tray = true,
                   .hint =
                       [this] {
                         if (const Sprite* line = cut_lines_.first_pending()) {
                           hint_to(*saw_, kSawPaths[line == cut_lines_[0] ? 0 : 1][0]);
                         }
                       },
                   .on_pick =
                       [this] {
                         // Shows the first line still to be cut and leaves the other hidden;
                         // putting the saw back hides both.
                         if (Sprite* line = cut_lines_.first_pending()) line->set_visible(true);
                       },
                   .on_move = [this] { Tool1_Action(); },
                   .on_home = [this] { cut_lines_.set({.visible = false}); }});
  brush_ = add_tool({.thumb = "SRV_brush_use_0.png",
                     .use = "SRV_brush_use_1.png",
                     .home = {852.816f, 282.88f},
                     .look = {.z = 10},
                     .lift = {0, 80},
                     .tip = {-50, -30},
                     .held_z = 500,
                     .hint =
                         [this] {
                           if (brush_->tag() == kPending) hint_to(*brush_, kBrushHint);
                         },
                     .on_move = [this] { Tool2_Action(); }});
  bucket_ = add_sprite("SRV_paint_buket_use.png", {872.882f, -500});
  // Waits out of view at y -500 and is put in place by show_big_chair, not slid in. It answers to
  // a tap, where the other tools here answer to being moved.
  broken_part_ = add_tool(
      {.thumb = "SV_cut_part.png", .home = kPanelPlace, .starts_at = Vec2{kPanelPlace.x, -500}, .on_tap = [this] {
         Tool4_Action();
       }});
  new_part_ = add_tool({.thumb = "SV_full_part.png",
                        .home = {876.411f, 170.359f},
                        .lift = {0, 100},
                        .tip = {0, -40},
                        .held_z = 500,
                        .hint = [this] { hint_to(*new_part_, kPanelPlace); },
                        .on_move = [this] { Tool5_Action(); }});
  for (std::size_t k = 0; const NailHome& nail : kNailHomes) {
    nails_.push_back(add_tool({.thumb = "SRV_P1_Nail_00.png",
                               .use = "SRV_P1_Nail_02.png",
                               .home = nail.home,
                               .look = {.rotation = nail.rotation},
                               .lift = {0, 100},
                               .tip = {0, -40},
                               .held_z = 500,
                               .moves_tray = true,
                               .moves_tray_from = 3,
                               .hint = [this] { hint_nail(); },
                               .on_move = [this](TaskTool& held) { Tool6_Action(held); },
                               .index = k++}));
  }
  hammer_ = add_tool({.thumb = "SRV_hammer.png",
                      .use = "SRV_hammer_use.png",
                      .home = {912.859f, 141.649f},
                      .lift = {0, 100},
                      .tip = {0, 60},
                      .held_z = 500,
                      .moves_tray = true,
                      .hint = [this] { OneWayHand(*hammer_, nail_heads_); },
                      .on_move = [this] { Tool7_Action(); }});
}

void Studyroom_Process_1::chain_steps() {
  on_come(Step::Saw, [this] {
    plank_->run(style.slide.in.to(kPlankAtSaw));
    bring_tray({945.89f, 87.468f}, 0.5);
    bring_in({saw_}, 0.5);
  });
  on_out(Exit::Saw, [this] {
    left_machine_->run(move_by({-500, 0}, 0.5));
    right_machine_->run(move_by({500, 0}, 0.5));
    send_away({tray});
    saw_->run(move_by({500, 0}, 0.5), wait(0.5), come(Step::Paint));
  });
  on_come(Step::Paint, [this] {
    plank_->run(move_to(kPlankToPaint, 0.5));
    bring_alone(brush_);
    bucket_->run(move_to({872.882f, 141.006f}, 0.5));
  });
  on_out(Exit::Paint, [this] { send_away({bucket_, brush_}, sequence(wait(0.5), come(Step::BrokenPart))); });
  on_come(Step::BrokenPart, [this] {
    flash.FlashScreen();
    show_big_chair();
    // The player may tap the panel before the 1.2 seconds are up, so the tag is checked again
    // before the tap hint is shown.
    after(1.2, [this] {
      hand.HideHand();
      if (broken_part_->tag() == kPending) hand.HandTapEffect(kPanelPlace);
    });
  });
  on_come(Step::NewPart, [this] { bring_alone(new_part_); });
  on_come(Step::Nails, [this] {
    bring_tray(kTrayAtNails);
    rings_.set({.visible = true});
    bring_in(nails_);
  });
  on_out(Exit::Nails, [this] { send_away({tray}, come(Step::Hammer)); });
  on_come(Step::Hammer, [this] {
    bring_tray(kTrayAtNails);
    bring_alone(hammer_);
  });
  on_out(Exit::Hammer, [this] { send_away({tray, hammer_}); });
}

// The bench makes way for the whole chair, with its broken panel in place.
void Studyroom_Process_1::show_big_chair() {
  plank_->set_visible(false);
  // The paint is a picture of its own over the plank, so hiding the plank would leave it on
  // screen.
  paint_.picture().set_visible(false);
  background->set_image("SRV_Bg2.png");
  big_chair_->set_visible(true);
  broken_part_->set_position(kPanelPlace);
}

// The nail and the spot are looked up separately, since they need not share an index. A spot is
// free while its head is hidden, so one with a nail still on its way counts as free. If a search
// finds nothing, its index keeps the previous value.
void Studyroom_Process_1::hint_nail() {
  if (const TaskTool* nail = nails_.first_pending(kDone)) hinted_nail_ = nail->options.index;
  const auto spot = std::ranges::find_if(nail_heads_, [](const Sprite* head) { return !head->visible(); });
  if (spot != nail_heads_.end()) hinted_spot_ = static_cast<std::size_t>(spot - nail_heads_.begin());
  hint_to(*nails_[hinted_nail_], kNailPoints[hinted_spot_]);
}

void Studyroom_Process_1::Tool1_Action() {
  const auto k = hits(cut_lines_);
  if (!k) return;
  Sprite& line = *cut_lines_[*k];
  sawdust_->set_visible(true);
  sawdust_->restart();
  line.set({.visible = false, .tag = kDone});
  hand.HideHand();
  Intersects_Sound();
  ++StepCounter;
  finish_drag();
  work_sound.loop("CR_Saw.mp3");
  const auto& path = kSawPaths[*k];
  saw_->run(place(path[0]), wait(0.1), move_to(path[1], 0.5), move_to(path[2], 0.5), [this, k = *k, &line] {
    sawdust_->set_visible(false);
    sawdust_->stop();
    cut_pieces_[k]->set_z(100);
    cut_pieces_[k]->run(show(), style.slide.in.by({0, -900}));
    ToolEnd(*saw_);
    work_sound.stop();
    plank_->set_image(numbered("SRV_wood_0%d.png", static_cast<int>(k) + 2));
    burst.ToolCompleteParticle(line.position());
    // The cut was counted when it began, so after the second one this finds 2 and goes on to the
    // exit, a second later.
    if (StepCounter < 2) return;
    StepCounter = 0;
    saw_->set_tag(kSawn);
    after(1, out(Exit::Saw));
  });
}

// The stroke follows the finger, while the 30 sensor dots are covered by the brush's tip.
// all_covered decides the end, not StepCounter, which still has to be cleared here because the
// nails are counted from zero. show_all fills in what the strokes missed.
void Studyroom_Process_1::Tool2_Action() {
  work_sound.keep_playing({"SC_color_paint.mp3", 0.65});
  paint_.stroke(touch());
  StepCounter += sensors_.cover(*TipMarker);
  if (!sensors_.all_covered()) return;

  work_sound.stop();
  brush_->set_tag(kFinished);
  ToolEnd(*brush_);
  after(0.5, out(Exit::Paint));
  finish_drag();
  StepCounter = 0;
  paint_.show_all();
  burst.ToolCompleteParticle(brush_->home());
}

void Studyroom_Process_1::Tool4_Action() {
  finish_drag();
  Intersects_Sound();
  broken_part_->set({.z = 500, .tag = kFinished});
  // The panel falls 700 while making two full turns in half a second, and the new part is called
  // only after it is hidden.
  broken_part_->run(spawn(move_by({0, -700}, 0.5), rotate_to(720, 0.5)), hide(), burst.at(kPanelPlace, {.delay = 0.5}),
                    come(Step::NewPart));
}

void Studyroom_Process_1::Tool5_Action() {
  if (!tip_meets(kPanelDrop) || new_part_->tag() != kPending) return;
  finish_drag();
  Intersects_Sound();
  // z 10 puts the panel over the chair at 2 and under the nail heads at 50.
  new_part_->set({.z = 10, .tag = kDone});
  new_part_->run(sound("tool_come.mp3"), move_to(kPanelPlace, 0.3), jump_by({}, 0.5, {.height = 10}), squash_pulse(),
                 come(Step::Nails));
  burst.ToolCompleteParticle(kPanelPlace, {.delay = 0.5});
}

// Whichever nail is held takes the ring it reaches, and the ring is hidden and marked done at
// once, before the nail has settled. The nail then glides to kNailPoints, not to the ring's own
// centre, and straightens from its tilt in the tray.
void Studyroom_Process_1::Tool6_Action(TaskTool& nail) {
  const auto k = hits(rings_);
  if (!k) return;
  finish_drag();
  Intersects_Sound();
  rings_[*k]->set({.visible = false, .tag = kDone});
  ++StepCounter;
  nail.set_tag(kDone);
  burst.ToolCompleteParticle(kNailPoints[*k], {.delay = 0.5});
  nail.run(spawn(rotate_to(0, 0.2), move_to(kNailPoints[*k], 0.2)), [this, &nail, k = *k] {
    // Shown before hint_nail is called, which would otherwise take this spot for a free one.
    nail_heads_[k]->set_visible(true);
    nail.set_visible(false);
    if (StepCounter < 4) {
      hint_nail();
    } else {
      StepCounter = 0;
      ToolOut(Exit::Nails);
    }
  });
}

void Studyroom_Process_1::Tool7_Action() {
  // One nail a blow, even where the hammer's marker would reach two.
  const auto k = hits(nail_heads_);
  if (!k) return;
  Sprite& head = *nail_heads_[*k];
  // The hammer is kDone while it strikes and becomes kPending again just before ToolEnd, ready for
  // the next nail. Half a second after the fourth nail it becomes kFinished.
  hammer_->set_tag(kDone);
  ++StepCounter;
  head.set_tag(kDone);
  finish_drag();
  // The spawn starts the sound together with the two-frame animation, and the whole blow is played
  // twice below.
  const Action blow =
      spawn(animate({"SRV_hammer_use.png", "SV_hammer_use_2.png"}, 0.3), [this] { work_sound.play("HS_Hammer.mp3"); });
  hammer_->run(
      place(kHammerPoints[*k]), jump_by({}, 0.5, {.height = 100}), repeat(2, blow),
      [this, &head] {
        head.set_image("SRV_P1_Nail_01.png");
        work_sound.stop();
        hammer_->set_tag(kPending);
        ToolEnd(*hammer_);
      },
      wait(0.5),
      [this, point = kNailPoints[*k]] {
        // After nails one to three this moves the hint on and plays a burst. The fourth finds 4,
        // so it clears the tools away and ends the task.
        if (StepCounter < 4) {
          OneWayHand(*hammer_, nail_heads_);
          burst.ToolCompleteParticle(point);
          return;
        }
        hammer_->set_tag(kFinished);
        ToolOut(Exit::Hammer);
        StepCounter = 0;
        ViewCompleteParticle();
        Popup_Close(3);
      });
}
