/*
 * Builds the stair scene and leads it through six steps. The constructor makes the sprites and
 * tools, chain_steps ties the end of one step to the start of the next, and only then does open
 * run. Taking the screws out and putting them in are two ScrewJobs over one shared set of screw
 * and ring sprites. The screws and the glue lines are counted in StepCounter, which must be back
 * at 0 before the next counted step begins.
 */
#include "rooms/storeroom/stair.h"

coin_panal* coin_panal_Storeroom_Process_1 = nullptr;

namespace {

// These stand in the order of play, but the order itself is made in chain_steps, where each step
// names the one that follows. A new step needs a link there as well as a place here.
enum class Step { ScrewsOut = 1, KnockOff, Glue, NewStep, ScrewsIn, Paint };

constexpr Vec2 kStairPlace{481.043f, 459.043f};
constexpr Vec2 kBucketHome{863.389f, 213.268f};
const std::vector<Vec2> kScrews{{170.055f, 407}, {830.677f, 407}};

// One line of glue. Its picture lies at position and fades in while the bottle travels between the
// other two points; hint is where the guiding hand leads.
struct GlueSpot {
  Vec2 position;
  // Of the bottle, as it lays the line.
  Vec2 from;
  Vec2 to;
  Vec2 hint;
};
constexpr GlueSpot kGlueSpots[] = {
    {{484.706f, 443.999f}, {215.731f, 526.267f}, {894.882f, 533.643f}, {835.934937f, 449.537476f}},
    {{835.3f, 477.829f}, {919.831f, 533.643f}, {898.562f, 584.237f}, {822.117798f, 505.857574f}},
    {{130.428f, 469.394f}, {194.294f, 529.304f}, {216.318f, 575.599f}, {118.979378f, 494.593597f}},
};

// Two rows along the step.
const std::vector<Vec2> kSensors{
    {143.543182f, 507.905609f}, {199.5793f, 506.881622f},   {261.756378f, 506.881622f}, {325.46875f, 505.857574f},
    {386.878204f, 505.857574f}, {454.428619f, 505.857574f}, {518.908569f, 507.905609f}, {583.388489f, 507.905609f},
    {654.777039f, 506.881622f}, {718.489319f, 508.929596f}, {792.180725f, 505.857574f}, {165.804138f, 458.753479f},
    {104.394653f, 460.801483f}, {237.96022f, 459.777496f},  {311.651581f, 457.729462f}, {380.737244f, 455.681458f},
    {445.984833f, 455.681458f}, {508.161896f, 453.633453f}, {586.458923f, 454.657471f}, {652.474182f, 454.657471f},
    {719.256897f, 453.633453f}, {788.342651f, 453.633453f}, {849.752075f, 463.873505f},
};

}  // namespace

Storeroom_Process_1::Storeroom_Process_1()
    : Task(storeroom::style_of_task("SV_process_1_step_background.png", &coin_panal_Storeroom_Process_1)),
      paint_(*this, {.image = "SV_Stair_2.png", .at = kStairPlace, .z = 200, .offset = {0, 15}}),
      sensors_(*this, kSensors, 0.3f),
      screws_out_{.work_points = {{190.903f, 475.999f}, {851.917f, 477.748f}},
                  .turned = sequence(change_image("SV_Screw_2.png"), move_by({0, -500}, 0.5)),
                  .step = Step::ScrewsOut},
      screws_in_{.work_points = {{208.836f, 470.694f}, {868.459f, 471.525f}},
                 .turned = change_image("SV_Screw_1.png"),
                 .step = Step::ScrewsIn,
                 .held_z = 200} {
  add_tools();
  // Both jobs hold the same sprites, so the screws that drop out in the first job are those that
  // come back in the second. A tag or place set through one job is seen by the other.
  screws_out_.screws = screws_in_.screws = add_sprites(*this, "SV_Screw_1.png", kScrews);
  screws_out_.rings = screws_in_.rings = add_rings(kScrews, {}, 5);
  // The sprites are made in the order of kGlueSpots, because an index found in one is used in the
  // other. They start at opacity 0 so that Tool3_Action can fade them in.
  for (int number = 1; const GlueSpot& spot : kGlueSpots) {
    glue_spots_.push_back(add_sprite(numbered("SV_glue_%d.png", number++), spot.position, {.z = 1, .opacity = 0}));
  }
  chain_steps();
  open();
}

void Storeroom_Process_1::add_tools() {
  first_screwdriver_ = add_screwdriver(screws_out_);
  broken_step_ = add_loose_cover("SV_Stair_1.png", kStairPlace, 0, Step::Glue);
  glue_ = add_tool({.thumb = "SV_glue_thumb.png",
                    .use = "SV_glue_use.png",
                    .home = {866.115f, 213.277f},
                    .lift = {0, 80},
                    .tip = {-50, -30},
                    .moves_tray = true,
                    .hint = [this] { hint_glue(); },
                    .on_move = [this] { Tool3_Action(); }});
  // It hangs at 17 degrees until Tool4_Action turns it straight.
  new_step_ = add_tool({.thumb = "SV_Stair_3.png",
                        .home = {605.815f, 195.587f},
                        .starts_at = Vec2{605.815f, -500},
                        .look = {.rotation = 17},
                        .lift = {0, 80},
                        .hint = [this] { hint_to(*new_step_, kStairPlace); },
                        .on_move = [this] { Tool4_Action(); }});
  second_screwdriver_ = add_screwdriver(screws_in_);
  brush_ = add_tool({.thumb = "SV_brush_use_0.png",
                     .use = "SV_brush_use_1.png",
                     .home = {900.53f, 360.289f},
                     .look = {.z = 2},
                     .lift = {0, 100},
                     .tip = {0, -40},
                     .held_z = 200,
                     .hint = [this] { OneWayHand({brush_}, {kStairPlace}); },
                     .on_move = [this] { Tool6_Action(); }});
  // The bucket is scenery and not a tool. It waits to the right at the height of its home, so it
  // slides in level.
  bucket_ = add_sprite("SV_paint_buket_use.png", {1500, kBucketHome.y});
}

void Storeroom_Process_1::chain_steps() {
  on_come(Step::ScrewsOut, [this] {
    mark_screws(screws_out_);
    serve(first_screwdriver_);
  });
  on_out(Step::ScrewsOut, [this] { dismiss(first_screwdriver_, Step::KnockOff); });
  on_come(Step::KnockOff, [this] { offer_tap(*broken_step_, kStairPlace); });
  on_come(Step::Glue, [this] {
    bring_tray();
    bring_alone(glue_);
  });
  // The tray and the bottle leave by separate calls, and only the bottle's carries the next step,
  // so NewStep is called once.
  on_out(Step::Glue, [this] {
    send_away({tray});
    send_away({glue_}, sequence(wait(0.5), come(Step::NewStep)));
  });
  on_come(Step::NewStep, [this] { bring_alone(new_step_); });
  on_come(Step::ScrewsIn, [this] { bring_screws_back(); });
  on_out(Step::ScrewsIn, [this] { dismiss(second_screwdriver_, Step::Paint); });
  on_come(Step::Paint, [this] {
    bucket_->run(style.slide.in.to(kBucketHome));
    bring_in({brush_});
  });
  // No step is named here, since Paint is the last and Tool6_Action starts the ending itself.
  on_out(Step::Paint, [this] { send_away({bucket_, brush_}); });
}

// The lines may be laid in any order, so the hand goes to the first one still pending. With spot 0
// done it leads to the hint of spot 1; with none left it does nothing.
void Storeroom_Process_1::hint_glue() {
  for (std::size_t k = 0; k < glue_spots_.size(); ++k) {
    if (glue_spots_[k]->tag() != kPending) continue;
    hint_to(*glue_, kGlueSpots[k].hint);
    return;
  }
}

// The spot must be counted before after_item is called, as that reads StepCounter at once. The
// first two hits give 1 and 2 of 3, so the bottle goes home and the burst follows; the third gives
// 3 and ends the step.
void Storeroom_Process_1::Tool3_Action() {
  const auto k = hits(glue_spots_);
  if (!k) return;
  const GlueSpot& spot = kGlueSpots[*k];
  count_hit(*glue_spots_[*k]);
  glue_spots_[*k]->run(fade_in(1));
  glue_->run(place(spot.from), sound("Glue_Small.mp3"), move_to(spot.to, 1),
             after_item(*glue_, glue_spots_.size(), burst.at(spot.position), Step::Glue));
}

// Reaching the area is enough, without letting go. The drag is ended first, or the finger and the
// actions would both be moving the piece.
void Storeroom_Process_1::Tool4_Action() {
  if (!new_step_->bounding_box().intersects({183, 494, 300, 300})) return;
  finish_drag();
  Intersects_Sound();
  new_step_->set_tag(kFinished);
  new_step_->run(move_to(kStairPlace, 0.3), rotate_to(0, 0.3), burst.at(kStairPlace), squash_pulse(), wait(0.5),
                 come(Step::ScrewsIn));
}

// They drop into their holes from above, one after the other.
void Storeroom_Process_1::bring_screws_back() {
  for (std::size_t k = 0; k < kScrews.size(); ++k) {
    Sprite* screw = screws_in_.screws[k];
    screw->set_z(10);
    // The first job left the screws 500 below their holes, so they are set 700 above them before
    // they drop. Screw 0 starts after 0.5 seconds and screw 1 after 1 second.
    screw->set_position(kScrews[k] + Vec2{0, 700});
    screw->run(wait(0.5 * static_cast<double>(k + 1)), style.slide.in.to(kScrews[k]));
  }
  bring_tray({935.594f, 98.059f}, 1.5);
  // The 1.5 seconds let both screws start down first. They become pending only in the callback, so
  // that they are not offered before the screwdriver has come.
  bring_in({second_screwdriver_}, 1.5, [this] {
    screws_in_.rings.set({.z = 101});
    mark_screws(screws_in_);
  });
}

void Storeroom_Process_1::Tool6_Action() {
  work_sound.keep_playing({"SC_color_paint.mp3", 0.65});
  paint_.stroke(touch());
  // The finger lays the paint, but the brush's tip decides what counts as covered. Gaps between
  // the sensors do not hold up the step, and show_all fills them at the end.
  sensors_.cover(*TipMarker);
  if (!sensors_.all_covered()) return;

  work_sound.stop();
  retire(*brush_, 0.5, Step::Paint);
  paint_.show_all();
  burst.ToolCompleteParticle(kStairPlace);
  ViewCompleteParticle();
  Popup_Close(3);
}
