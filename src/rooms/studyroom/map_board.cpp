/*
 * Runs the map board as a chain of six steps. A step opens in its on_come handler, and the move or
 * slide that ends it leads on through out() or come(), so the order of play lives in chain_steps.
 * Marking and cutting go over the same four lines: kLines holds their numbers, lines_ their bars,
 * and both are read with one index. StepCounter counts the placed pictures, then the marker's
 * strokes, then the cuts, and goes back to 0 after each of these rounds because the next one
 * counts from there.
 */
#include "rooms/studyroom/map_board.h"

#include <utility>

#include "rooms/studyroom/task_style.h"

coin_panal* coin_panal_Studyroom_Process_2 = nullptr;

namespace {

enum class Step { Pictures = 1, Mark, Cut, Glue, MapBack, FrameBack };

// The tag that the marker, and later the cutter, gets once all four lines are done.
constexpr int kLineDone = 1000;

constexpr Vec2 kMapPlace{520.17f, 411.839f};
constexpr Vec2 kBoardPlace{515.125f, 418.037f};
constexpr Vec2 kGlueSpot{515.657f, 418.536f};
constexpr Vec2 kTrayRest{954.849f, 79.977f};

// One index ties a picture together: its home here, its place in kSlotPoints, and its thumb and
// used image, which are numbered from 1. Reordering one list alone would send pictures to the
// wrong slots.
constexpr Vec2 kPictureHomes[] = {{54.505f, 70.839f}, {169.184f, 60.239f}, {703.024f, 49}, {410.908f, 55},
                                  {548.592f, 56},     {938.116f, 72},      {285.244f, 72}, {823.954f, 64}};
const std::vector<Vec2> kSlotPoints{{724.297f, 493.375f}, {309.788f, 311.655f}, {518, 561.276f},
                                    {760.301f, 281.149f}, {530.087f, 274.054f}, {409.043f, 451.304f},
                                    {639.685f, 405.185f}, {300.88f, 522.848f}};

// Left, right, top and bottom of the frame.
struct Line {
  // Serves three times: the bar is placed here, the hand points here, and the burst goes off here.
  Vec2 at;
  const char* image;
  Fill fill;
  // The top line uses -1, which flips the image it shares with the bottom one.
  float y_scale;
  Vec2 marker_from;
  Vec2 marker_to;
  Vec2 cutter_from;
  Vec2 cutter_to;
};
// The two upright lines must stay first, because Tool3_Action turns the cutter for index 2 and
// above.
const Line kLines[] = {
    {{209, 420.511f},
     "SRV_mark_line_1.png",
     Fill::Upward,
     1.1f,
     {270.2f, 323.59f},
     {267.9f, 729.09f},
     {202.65f, 172.03f},
     {202.65f, 568.32f}},
    {{821, 420.511f},
     "SRV_mark_line_1.png",
     Fill::Upward,
     1,
     {879.69f, 338.95f},
     {881.22f, 707.59f},
     {817, 172.03f},
     {817, 568.32f}},
    {{518.14f, 632.83f},
     "SRV_mark_line_2.png",
     Fill::Rightward,
     1,
     {277.88f, 740.35f},
     {876.62f, 720.9f},
     {356, 637},
     {844, 637}},
    {{520, 206},
     "SRV_mark_line_2.png",
     Fill::Rightward,
     -1,
     {281.71f, 302.08f},
     {878.15f, 324.61f},
     {356, 194},
     {844, 194}},
};

// Once round the board.
constexpr Vec2 kGluePath[] = {{315.706f, 307.828f}, {323.023f, 696.85f}, {886.434f, 696.85f}, {896.19f, 302.95f}};

RoomStyle map_style() {
  RoomStyle style = study_task_style("SRV_P2_bg.png", &coin_panal_Studyroom_Process_2);
  // Higher than the 1000 that the marker and the cutter take while they work, lower than the 5000
  // of the closing map and frame.
  style.hand.z = 3000;
  return style;
}

}  // namespace

Studyroom_Process_2::Studyroom_Process_2() : ProcessScene(map_style()) {
  for (const std::string& image : frames("SRV_Use_%d.png", 1, 8)) preload_image(image);
  preload_image("SRV_wood-cutter_use_02.png");
  add_sprite("SVP_Map_back_part.png", kMapPlace);
  wood_board_ = add_sprite("SRV_wooden_box.png", {-700, kBoardPlace.y}, {.visible = false});
  finished_map_ = add_sprite("SVP_Map.png", kMapPlace, {.visible = false});
  frame_piece_ = add_sprite("SRV_frame_cut.png", kBoardPlace, {.opacity = 0});
  glue_mark_ = add_sprite("SRV_gluee.png", kGlueSpot, {.opacity = 0});
  slots_ = add_sprites(*this, "SRV_Shadow_Image_%d.png", kSlotPoints, {.opacity = 0});
  // The tools come before the dust, which is added to the cutter and needs it to exist.
  add_tools();
  wood_dust_ = add_particles(*cutter_, "zub_Woodparticle.plist", {87, 307}, {.z = -1, .visible = false}, kForever);
  wood_dust_->stop();
  for (const Line& line : kLines) {
    auto* bar = add<ProgressTimer>(line.image, line.fill);
    bar->set_position(line.at);
    bar->set_z(10);
    bar->set_scale({1, line.y_scale});
    lines_.push_back(bar);
  }
  chain_steps();
  open();
}

void Studyroom_Process_2::add_tools() {
  // The pictures start 500 below their homes, until bring_pictures raises them. Picking one up
  // makes its slot's shadow opaque, and a picture that goes home clears it again.
  for (std::size_t k = 0; const Vec2 home : kPictureHomes) {
    pictures_.push_back(
        add_tool({.thumb = numbered("SRV_Thumb_%d.png", static_cast<int>(k) + 1),
                  .home = home,
                  .starts_at = home - Vec2{0, 500},
                  .lift = {0, 100},
                  .home_z = std::nullopt,
                  .hint = [this] { OneWayHand(pictures_, kSlotPoints); },
                  .on_pick = [this](TaskTool& picture) { slots_[picture.options.index]->set_opacity(kOpaque); },
                  .on_move = [this](TaskTool& picture) { Tool1_Action(picture); },
                  .on_home = [this](TaskTool& picture) { slots_[picture.options.index]->set_opacity(0); },
                  .index = k}));
    ++k;
  }
  // These come back without a hint: the next is given by the next finished stroke.
  marker_ = add_tool({.thumb = "SVP_Marker.png",
                      .use = "SVP_Marker_use.png",
                      .home = {908.75f, 153.739f},
                      .lift = {40, 150},
                      .tip = {0, -60},
                      .home_z = std::nullopt,
                      .moves_tray = true,
                      .on_move = [this] { Tool2_Action(); }});
  // Going home sets the rotation back to 0, since a cut along the top or bottom leaves the cutter
  // at -90.
  cutter_ = add_tool({.thumb = "SRV_Thumb_wood_cutter.png",
                      .use = "SRV_wood-cutter_use_01.png",
                      .home = {852.739f, 96.967f},
                      .lift = {0, 100},
                      .tip = {-50, 0},
                      .home_z = std::nullopt,
                      .on_move = [this] { Tool3_Action(); },
                      .on_home = [](TaskTool& cutter) { cutter.set_rotation(0); }});
  glue_ = add_tool({.thumb = "SRV_Glue.png",
                    .use = "SRV_Glue_use.png",
                    .home = {904.087f, 179.163f},
                    .lift = {0, 120},
                    .tip = {-50, -30},
                    .home_z = std::nullopt,
                    .moves_tray = true,
                    .on_move = [this] { Tool4_Action(); }});
}

void Studyroom_Process_2::chain_steps() {
  on_come(Step::Pictures, [this] { bring_pictures(); });
  on_come(Step::Mark, [this] {
    bring_tray(kTrayRest, 1);
    bring_in({marker_}, 1, [this] { hint_line(*marker_); });
  });
  on_out(Step::Mark, [this] {
    slide({tray}, kTrayRisesAway, style.slide.in);
    marker_->run(move_by({500, 0}, 0.5), wait(0.5), come(Step::Cut));
  });
  on_come(Step::Cut, [this] {
    // The marker left all four bars tagged as done. Without this reset hint_line would find
    // nothing to point at for the cutter.
    lines_.set({.tag = kPending});
    bring_in({cutter_}, 0, [this] { hint_line(*cutter_); });
  });
  on_out(Step::Cut, [this] { cutter_->run(move_by({500, 0}, 0.5), wait(0.5), come(Step::Glue)); });
  on_come(Step::Glue, [this] {
    bring_tray(kTrayRest);
    bring_in({glue_}, 0, [this] {
      hand.HideHand();
      // Tool4_Action changes the tag when the gluing starts, so a glue that is already at work
      // gets no hint.
      if (glue_->tag() == kPending) hint_to(*glue_, kGlueSpot);
    });
  });
  on_out(Step::Glue, [this] {
    slide({tray}, kTrayRisesAway, style.slide.in);
    glue_->run(move_by({500, 0}, 0.5), wait(0.5), come(Step::MapBack));
  });
  // The finished map, and then its frame, slide in over everything.
  on_come(Step::MapBack, [this] {
    finished_map_->set({.z = 5000, .visible = true});
    // change_board pushed the map off to the left. It is set down again at -500, level with its
    // place, so that the slide in is a straight one.
    finished_map_->set_position({-500, kMapPlace.y});
    finished_map_->run(style.slide.in.to(kMapPlace), wait(0.5), come(Step::FrameBack));
  });
  on_come(Step::FrameBack, [this] {
    frame_piece_->set({.z = 5000, .visible = true});
    frame_piece_->set_position({-500, kBoardPlace.y});
    frame_piece_->run(style.slide.in.to(kBoardPlace), [this] {
      ViewCompleteParticle();
      Popup_Close(4);
    });
  });
}

// They rise from below the table, each with a spin and a hop.
void Studyroom_Process_2::bring_pictures() {
  audio::play(style.slide.in.sound);
  for (TaskTool* picture : pictures_) {
    // The pictures move together, half a second up and half a second of spin and hop. Hanging the
    // hint on the last one alone therefore shows it once, when all have arrived.
    picture->run(move_to(picture->home(), 0.5, Ease::BackOut),
                 spawn(tilt_to({0, 720}, 0.5), jump_by({}, 0.5, {.height = 100})),
                 picture == pictures_.back() ? Action([this] { OneWayHand(pictures_, kSlotPoints); }) : Action());
  }
}

void Studyroom_Process_2::Tool1_Action(TaskTool& picture) {
  Sprite& slot = *slots_[picture.options.index];
  // The quarter above and to the right of the slot's middle.
  const Vec2 middle = slot.bounding_box().centre();
  // The box starts at the slot's middle instead of being centred on it: with the middle at (724,
  // 493) the tip has to meet x 724 to 764 and y 493 to 533. The tag check keeps a placed picture
  // from being counted twice.
  if (!tip_meets({middle.x, middle.y, 40, 40}) || picture.tag() != kPending) return;
  Intersects_Sound();
  finish_drag();
  ++StepCounter;
  // The loose picture vanishes and the slot itself takes over its image, index 0 becoming
  // SRV_Use_1.png.
  picture.set({.visible = false, .tag = kDone});
  slot.run(squash_pulse());
  slot.set_image(numbered("SRV_Use_%d.png", static_cast<int>(picture.options.index) + 1));
  slot.set_tag(kDone);
  burst.ToolCompleteParticle(slot.position());
  // StepCounter is already raised here, so the eighth picture gives 8 < 8, which is false, and
  // falls through to the change of boards.
  if (std::cmp_less(StepCounter, pictures_.size())) {
    OneWayHand(pictures_, kSlotPoints);
    return;
  }
  StepCounter = 0;
  background->run(wait(1), [this] { change_board(); });
}

// The finished map slides away, and a plain board takes its place.
void Studyroom_Process_2::change_board() {
  finished_map_->set_visible(true);
  // The slots are separate sprites that would stay behind when the map slides. They are hidden as
  // the one-piece map is shown, and only that has to move.
  slots_.set({.visible = false});
  frame_piece_->set_visible(true);
  finished_map_->run(style.slide.in.by({-1000, 0}));
  // The second of waiting leaves the old map time to go, and step Mark opens only when the board
  // has arrived.
  wood_board_->run(wait(1), show(), style.slide.in.to(kBoardPlace), come(Step::Mark));
}

void Studyroom_Process_2::hint_line(const TaskTool& tool) {
  hand.HideHand();
  for (std::size_t j = 0; j < lines_.size(); ++j) {
    // The first pending line in table order wins. If none is left, the hand just stays hidden.
    if (lines_[j]->tag() != kPending) continue;
    hint_to(tool, kLines[j].at);
    return;
  }
}

void Studyroom_Process_2::Tool2_Action() {
  const auto j = hits(lines_);
  if (!j) return;
  const Line& line = kLines[*j];
  finish_drag();
  ++StepCounter;
  // Tagged before the stroke is drawn, so that the hint given at its end already passes this line
  // over.
  lines_[*j]->set_tag(kDone);
  // The bar fills in one second, the same time the marker takes from marker_from to marker_to, so
  // the ink keeps up with the tip. A change to one time needs the other.
  lines_[*j]->run(progress_to(100, 1));
  marker_->set_z(1000);
  marker_->run(
      place(line.marker_from), [this] { work_sound.play("marker.mp3"); }, move_to(line.marker_to, 1),
      [this] {
        ToolEnd(*marker_);
        work_sound.stop();
        if (StepCounter < std::ssize(lines_)) {
          hint_line(*marker_);
          return;
        }
        // Reached after the fourth stroke only, as 4 < 4 fails. The counter must be 0 before the
        // cutter starts its own four.
        marker_->set_tag(kLineDone);
        StepCounter = 0;
        background->run(wait(1), out(Step::Mark));
      });
  burst.ToolCompleteParticle(line.at, {.delay = 1});
}

void Studyroom_Process_2::Tool3_Action() {
  const auto j = hits(lines_);
  if (!j) return;
  const Line& line = kLines[*j];
  finish_drag();
  ++StepCounter;
  // The first two lines run up and down and suit the cutter as drawn; the other two run across, so
  // it is laid on its side.
  cutter_->set_rotation(*j >= 2 ? -90 : 0);
  wood_dust_->set_visible(true);
  // The dust was stopped in the constructor and is stopped after each cut, so each new cut has to
  // start it again.
  wood_dust_->restart();
  lines_[*j]->set_tag(kDone);
  cutter_->set_z(1000);
  // Five rounds of two frames at 0.1 seconds make one second, exactly the length of the cut.
  cutter_->run(
      place(line.cutter_from),
      spawn(move_to(line.cutter_to, 1), repeat(5, animate(frames("SRV_wood-cutter_use_0%d.png", 1, 2), 0.1)),
            [this] { work_sound.play("A_cutter_1.mp3"); }),
      [this] {
        ToolEnd(*cutter_);
        wood_dust_->stop();
        work_sound.stop();
        if (StepCounter < std::ssize(lines_)) {
          hint_line(*cutter_);
          return;
        }
        // The frame comes free of the board, and slides away to be glued.
        for (ProgressTimer* bar : lines_) bar->set_percentage(0);
        // The board is swapped for the cut frame on the spot: a fade of 0 seconds makes the frame
        // opaque at once. When the frame has slid off, the plain board returns, ready for the
        // glue.
        wood_board_->set_visible(false);
        frame_piece_->run(fade_in(0), wait(0.1), move_by({-900, 0}, 1), [this] { wood_board_->set_visible(true); });
        cutter_->set_tag(kLineDone);
        StepCounter = 0;
        background->run(wait(1), out(Step::Cut));
      });
  burst.ToolCompleteParticle(line.at, {.delay = 1});
}

void Studyroom_Process_2::Tool4_Action() {
  // The glue mark has opacity 0 at this point but still serves as the target. The tag lets the
  // gluing start once only.
  if (!overlap(*TipMarker, *glue_mark_) || glue_->tag() != kPending) return;
  finish_drag();
  Intersects_Sound();
  glue_->set_tag(kFinished);
  glue_mark_->run(fade_in(2));
  work_sound.loop("Glue_Small.mp3");
  // Four sides of half a second each, ending at the corner where they began, match the two seconds
  // in which the glue mark fades in.
  glue_->run(
      place(kGluePath[0]), move_to(kGluePath[1], 0.5), move_to(kGluePath[2], 0.5), move_to(kGluePath[3], 0.5),
      move_to(kGluePath[0], 0.5),
      [this] {
        work_sound.stop();
        ToolEnd(*glue_);
        burst.ToolCompleteParticle(kGlueSpot, {.delay = 1});
      },
      wait(1), out(Step::Glue));
}
