/*
 * Mends the sofa in one fixed chain: the cushion is thrown to the floor and opened, its three
 * springs are welded in a pop-up, it goes back, two cuts are sewn and a wet patch is dried. The
 * constructor registers the steps; each one arms a tap, a drag or the welding, and its callback
 * asks for the next after a delay that covers the animation. The cushion is two sprites, one on
 * the sofa and one on the floor, that take turns being visible. StepCounter counts springs and
 * cuts, StitchCount the stitches within a cut.
 */
#include "rooms/livingroom/sofa.h"

namespace livingroom {
namespace {

// The one wet patch fills the bar in 226 moves.
constexpr double kWetGain = 0.44444;
// The dryer is held to the right of the finger, and blows from its nozzle further right.
constexpr Vec2 kDryerLift{40, 30};
constexpr Vec2 kNozzle{175, 100};
// Where the air is drawn from the finger, 10 to the left of kNozzle, the point that has to touch
// the patch. The two should move together.
constexpr Vec2 kAir{165, 100};
constexpr Vec2 kFloor{304, 168};
// The needle's way along each cut, one stitch at each point but the last.
const std::array<std::array<Vec2, 5>, 2> kStitchPoints{{
    {Vec2{890, 610}, Vec2{905, 605}, Vec2{924, 595}, Vec2{940, 608}, Vec2{956, 613}},
    {Vec2{787, 257}, Vec2{805, 246}, Vec2{823, 237}, Vec2{851, 244}, Vec2{859, 264}},
}};

// The pairs are in the order of broken_springs_ and welded_springs_, top to bottom, because the
// index of a joined pair picks the sprites to swap.
std::vector<EndPairs::Ends> spring_ends() {
  return {{Vec2{394, 494}, Vec2{652, 494}}, {Vec2{396, 371}, Vec2{652, 375}}, {Vec2{395, 257}, Vec2{652, 256}}};
}

}  // namespace

Sofa::Sofa(RoomView& room, Props& props)
    : Area(room, props, "LRL_sofa_bg.png"),
      springs_pop_up_(room, "LRL_popup_sofa.png"),
      welding_(room, props, spring_ends(), 2.5) {
  cuts_ = add_sprites("LRL_sofa_cut.png", {{843, 593}, {742, 240}});
  cushion_ = add_sprite("LRL_break_sit_use.png", {706, 333});
  // It starts at the same place as cushion_, so swapping the two when the cushion is tapped shows
  // no jump.
  cushion_on_floor_ = add_sprite("LRL_break_sit_remov.png", {706, 333}, {.visible = false});
  needle_ = room.add_tool({.thumb = "LRL_needle_thumb.png",
                           .use = "LRL_needle_use.png",
                           .waits_at = Vec2{159, 182} - kSlide,
                           .look = {.z = 9},
                           .use_look = {.z = 10}});
  dryer_ = room.add_tool({.thumb = "LRL_dryer_thumb.png",
                          .use = "LRL_dryer_use.png",
                          .waits_at = Vec2{149, 156} - kSlide,
                          .look = {.z = 9},
                          .use_look = {.z = 10}});
  wet_patch_ = add_sprite("LRL_dust.png", {838, 402});
  broken_springs_ = springs_pop_up_.add_sprites("LRL_spring_1.png", {{512, 500}, {512, 382}, {512, 264}});
  welded_springs_ =
      springs_pop_up_.add_sprites("LRL_spring_2.png", {{512, 500}, {512, 382}, {512, 264}}, {.visible = false});
  // The air is switched on and off by its visibility, unlike the hammer's sparks or the cobweb
  // dust, which are stopped and restarted.
  dryer_air_ = add_particles(room, "Dryer_FKL.plist", kParkPoint, {.z = 11, .rotation = 180, .visible = false});

  on_come(Come::Cushion, [this](Seconds delay) { await_cushion(delay + 0.3); });
  on_come(Come::CushionOnFloor, [this](Seconds delay) { await_cushion_on_floor(delay + 0.3); });
  on_come(Come::Springs, [this](Seconds delay) {
    const auto weld = [this](std::size_t spring, bool last) {
      ++room_.StepCounter;
      welded_springs_[spring]->set_visible(true);
      broken_springs_[spring]->set_visible(false);
      room_.burst.ToolCompleteParticle(welded_springs_[spring]->position());
      if (last) room_.ToolOut(Out::SpringPopUp, 1);
    };
    // The spark belongs to the props that all areas share, so its colours are set anew before this
    // welding.
    props_.spark->set_colors(kWhite, kWhite);
    welding_.await(
        {.step = Step::Springs, .delay = delay + 0.3, .pop_up = &springs_pop_up_, .spark_scale = 2, .on_join = weld});
  });
  room.on_out(Out::SpringPopUp, [this](Seconds delay) {
    // The picture changes while the pop-up is still open, so the cushion on the floor is already
    // mended when the board closes.
    cushion_on_floor_->set_image("LRL_fix_sit_thumb.png");
    springs_pop_up_.pop_down(delay);
    room_.ToolCome(Come::NewCushion, delay + 2);
  });
  on_come(Come::NewCushion, [this](Seconds delay) { await_new_cushion(delay + 0.3); });
  on_come(Come::Needle, [this](Seconds delay) { bring_needle(delay); });
  room.on_out(Out::Needle, [this](Seconds delay) {
    take({props_.tray, needle_->thumb}, kSlide, delay);
    room_.ToolCome(Come::Dryer, delay + 1.3);
  });
  on_come(Come::Dryer, [this](Seconds delay) { bring_dryer(delay); });
  room.on_out(Out::Dryer, [this](Seconds delay) {
    take({props_.tray, dryer_->thumb}, kSlide, delay);
    room_.progress.ProgressPanel_Go(delay);
    room_.ToolOut(Out::Sofa, delay + 1.3);
  });
  room.on_out(Out::Sofa, [this](Seconds delay) { finish(delay); });
}

void Sofa::tap_hint_at(const Sprite* sprite) const { room_.hand.HandTapEffect(sprite->position()); }

// A tap throws the broken cushion onto the floor.
void Sofa::await_cushion(Seconds delay) {
  // The pulse and the jump run together. The jump lands after 1 s, which is when the burst comes,
  // and the next step follows 0.3 s after that.
  const auto throw_off = [this] {
    cushion_->set_visible(false);
    cushion_on_floor_->set_visible(true);
    cushion_on_floor_->run(squash_pulse());
    cushion_on_floor_->run(jump_to(kFloor, 1, {.height = 300}));
    room_.burst.ToolCompleteParticle(kFloor, {.delay = 1});
    room_.ToolCome(Come::CushionOnFloor, 1.3);
  };
  room_.await_tap({.step = Step::Cushion,
                   .on = {cushion_},
                   .hint = [this] { tap_hint_at(cushion_); },
                   .then = throw_off,
                   .hint_delay = delay,
                   .unlock_delay = delay,
                   .sound = "jumping.mp3"});
}

// A tap on it opens it up: the pop-up shows its springs.
void Sofa::await_cushion_on_floor(Seconds delay) {
  // The pop-up is open after 1 s and a stroke can start only then, so the springs' step comes at
  // 1.5 s.
  const auto open_up = [this] {
    springs_pop_up_.pop_up();
    room_.ToolCome(Come::Springs, 1.5);
  };
  room_.await_tap({.step = Step::CushionOnFloor,
                   .on = {cushion_on_floor_},
                   .hint = [this] { tap_hint_at(cushion_on_floor_); },
                   .then = open_up,
                   .hint_delay = delay,
                   .unlock_delay = delay,
                   .sound = ""});
}

// The mended cushion jumps back onto the sofa.
void Sofa::await_new_cushion(Seconds delay) {
  // The picture of cushion_ is changed while it is hidden. At 1 s the floor sprite lands on its
  // place and hides just as cushion_ shows, so the two look like one cushion.
  const auto put_back = [this] {
    cushion_->set_image("LRL_fix_sit_.png");
    cushion_on_floor_->run(squash_pulse());
    cushion_on_floor_->run(jump_to(cushion_->position(), 1, {.height = 400}), hide());
    cushion_->run(wait(1), show());
    room_.burst.ToolCompleteParticle(cushion_->position(), {.delay = 1});
    room_.ToolCome(Come::Needle, 1.5);
  };
  room_.await_tap({.step = Step::NewCushion,
                   .on = {cushion_on_floor_},
                   .hint = [this] { tap_hint_at(cushion_on_floor_); },
                   .then = put_back,
                   .hint_delay = delay,
                   .unlock_delay = delay,
                   .sound = "jumping.mp3"});
}

void Sofa::bring_needle(Seconds delay) {
  bring({props_.tray, needle_->thumb}, kSlide, delay);
  const auto hint = [this] {
    // A cut that carries the kTapped tag is done. The hint, the arrows and the drag's done_tag
    // must all use the same tag, or a sewn cut would be offered again.
    if (const Sprite* cut = cuts_.first_pending(kTapped)) {
      room_.hand.OneWayHandMove(needle_->position() + Vec2{30, 0}, cut->position() + kPointAt);
    }
  };
  room_.await_drag({.step = Step::Needle,
                    .tools = {needle_},
                    .tray = props_.tray,
                    .targets = cuts_,
                    .done_tag = kTapped,
                    .hint = hint,
                    .on_pick =
                        [this] {
                          // Starts the stitch pictures afresh at each pick-up; without it the
                          // second cut would go on from the count of the first and never change
                          // its picture.
                          StitchCount = 0;
                          room_.arrows.mark_pending(cuts_, kTapped, {0, 30});
                        },
                    .on_hit = [this](Tool& needle, std::size_t cut) { sew(needle, cut); },
                    .hint_delay = delay + 1,
                    .unlock_delay = delay + 1});
}

// Four stitches along the cut, and the needle goes home.
void Sofa::sew(Tool& needle, std::size_t cut) {
  Sprite* sewn = cuts_[cut];
  const auto& points = kStitchPoints[cut];
  ++room_.StepCounter;
  room_.arrows.HideAllArrow();
  needle.use->set_position(points[0]);
  // Four moves of 0.8 s end at 3.2 s; after the pause the needle leaves at 3.5 s, as the tray
  // returns, and is home at 4 s. Only the first cut then continues the step; after the second the
  // needle's exit is asked for at 5 s.
  needle.use->run(StichSound(sewn), move_to(points[1], 0.8), StichSound(sewn), move_to(points[2], 0.8),
                  StichSound(sewn), move_to(points[3], 0.8), StichSound(sewn), move_to(points[4], 0.8), wait(0.3),
                  needle.go_home({0.5, Ease::BackInOut}), room_.StepCounter == 1 ? room_.again() : Action());
  room_.after(3.5, ToolHandCome1(props_.tray));
  if (room_.StepCounter == 2) room_.ToolOut(Out::Needle, 5);
}

// The tilt takes 0.4 + 0.4 = 0.8 s, exactly one move of sew(), and runs beside it. The picture
// changes 0.6 s into each stitch, so at 0.6, 1.4, 2.2 and 3 s from the start of the cut.
Action Sofa::StichSound(Sprite* cut) {
  return [this, cut] {
    needle_->use->run(rotate_to(30, 0.4), rotate_to(0, 0.4));
    room_.after(0.6, [this, cut] { StichTexture(cut); });
    audio::play("DT_Stich_Sound.mp3");
  };
}

// The third stitch shows no change; the fourth finishes the cut.
void Sofa::StichTexture(Sprite* cut) {
  // The count is read before it is advanced, so the four stitches see 0, 1, 2 and 3, and 2 falls
  // to the default.
  switch (StitchCount++) {
    case 0: cut->set_image("LRL_stiching_ani_1.png"); break;
    case 1: cut->set_image("LRL_stiching_ani_2.png"); break;
    case 3:
      cut->set_image("LRL_stiching_ani_3.png");
      room_.burst.ToolCompleteParticle(cut->position(), {.delay = 0.2});
      break;
    default: break;
  }
}

void Sofa::bring_dryer(Seconds delay) {
  bring({props_.tray, dryer_->thumb}, kSlide, delay);
  room_.progress.ProgressPanel_Come(delay);
  const auto start = [this] {
    room_.work_sound.loop("CommonDryer.mp3");
    StitchCount = 0;
    room_.arrows.ArrowIndication(0, wet_patch_->position() + Vec2{0, 30});
    dryer_air_->set_visible(true);
  };
  // The hint and the taps wait until delay + 1, when the dryer has finished its 1 s slide.
  room_.await_drag(
      {.step = Step::Dryer,
       .tools = {dryer_},
       .lift = kDryerLift,
       .tip = kNozzle,
       .tray = props_.tray,
       .hint =
           [this] {
             room_.hand.OneWayHandMove(dryer_->position() + Vec2{30, 0}, wet_patch_->position() + kPointAt);
           },
       .on_pick = start,
       .on_move = [this](Tool& dryer) { dry(dryer); },
       .on_drop = [this] { dryer_air_->set_visible(false); },
       .hint_delay = delay + 1,
       .unlock_delay = delay + 1,
       .pick_sound = ""});
}

void Sofa::dry(Tool& dryer) {
  dryer_air_->set_position(room_.TouchPoint() + kAir);
  // The patch wears under the marker at the nozzle, not under the finger. Its 226 fading moves add
  // about 226 x 0.44444 = 100.4 to the bar. The contact callback is empty because the dryer's
  // sound already loops from the pick-up.
  if (!rub_over(room_, {wet_patch_}, *room_.TipMarker, kWetGain, [] {})) return;
  // The patch is finished while the dryer is still held, so the air is hidden here as well as on a
  // drop.
  dryer_air_->set_visible(false);
  end_rub(room_, props_.tray, dryer);
  room_.ToolOut(Out::Dryer, 1.5);
}

}  // namespace livingroom
