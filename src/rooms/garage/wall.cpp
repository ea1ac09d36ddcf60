/*
 * Plays the wall repair: cement, paint, a screw, a hammer and at last the board. Each stage is
 * started by its Come value, awaits its own WallStep, and has its closing animation schedule the
 * next stage. The patch is a stack of sprites that replace one another: the dab grows, cement_
 * takes its place, and painting fades cement_ while colour_ appears. TipMarker follows the roller
 * to paint, but for the last three tools it stands still as the target.
 */
#include "rooms/garage/wall.h"

#include "rooms/garage/steps.h"

coin_panal* coin_GarageProcess1 = nullptr;

namespace {

using garage::WallStep;

enum class Come { Trowel = 1, Roller, Screw, Hammer, Board };

constexpr Vec2 kPatch{495, 491};
constexpr Vec2 kTrowelHome{902, 237};
constexpr Vec2 kToolHome{842, 118};
constexpr Vec2 kScrewPlace{540, 594};
// The marker over the hole, for the screw, the hammer and the board.
constexpr Vec2 kHole{540, 544};
// Where the trowel lifts off after a dab.
constexpr Vec2 kTrowelAside{662.567f, 492.405f};

// The hand's two paths: to the crack, and to the hole.
constexpr Vec2 kCrackHintFrom{891, 231};
constexpr Vec2 kCrackHintTo{530, 470};
constexpr Vec2 kHoleHintFrom{838, 93};

// The shared swing lands its blow 90 above the picture's middle and 15 left of it. Held by this point instead, the blow
// falls on the screw once the hammer has jumped to its place by the hole.
constexpr Vec2 kHammerSize{280, 260};
constexpr Vec2 kHammerBlow{-15, 90};
constexpr Vec2 kHammerPlace{537, 474};
// The screw is {3, 120} from the hammer's place, and the blow {-15, 90} from the picture's middle.
// The anchor is thus 0.5 - 18 / 280 = 0.436 across and 0.5 - 30 / 260 = 0.385 up. A new picture
// size or place must go through the constants above.
constexpr Vec2 kHammerAnchor{0.5f + (kHammerBlow.x - (kScrewPlace.x - kHammerPlace.x)) / kHammerSize.x,
                             0.5f + (kHammerBlow.y - (kScrewPlace.y - kHammerPlace.y)) / kHammerSize.y};

const std::string kTrowel = "cement_in_trowel_lanto.png";
const Glide kQuietHome{0.5};

// One layer of cement: its picture, and the scale to which it grows within a second.
struct Dab {
  const char* image;
  float scale;
};
constexpr Dab kDabs[] = {{"cement_apply_on_wall_1_lanto.png", 1},
                         {"cement_apply_on_wall_2_lanto.png", 1.5f},
                         {"cement_apply_on_wall_3_lanto.png", 1.5f}};

}  // namespace

// The members' order sets what covers what: colour_ lies over cement_, which lies over dab_, and
// hammered_screw_ lies over the hung board. The bowl is a plain sprite without a waiting place of
// its own, so it is put 1000 to the right by hand.
GarageProcess_1::GarageProcess_1()
    : GarageProcess("wall_Bg_lanto.png", &coin_GarageProcess1),
      damage_(add_sprite("wall_damage_lanto.png", {492, 491})),
      dab_(add_sprite(kDabs[0].image, kPatch, {.scale = 0})),
      cement_(add_sprite("Wall_full_cement_lanto.png", kPatch, {.opacity = 0})),
      colour_(add_sprite("color_apply_lanto.png", kPatch, {.opacity = 0})),
      // Over the bowl that comes with it.
      trowel_(
          add_tool_at(kTrowelHome, {.thumb = kTrowel, .held_image = "cement_in_trowel2_lanto.png", .look = {.z = 1}})),
      bowl_(add_sprite("cement_bowl_lanto.png", kToolHome + Vec2{1000, 0})),
      roller_(add_tool_at(kToolHome, {.thumb = "color_roller_thumb_lanto.png",
                                      .use = "color_roller_use_1_lanto.png",
                                      .use_look = {.scale = 0.8f}})),
      screw_(add_tool_at(kToolHome, {.thumb = "screw_thumb_lanto.png"})),
      ring_(add_sprite("Round_Arrow_1.png", kScrewPlace, {.visible = false})),
      screw_in_wall_(add_sprite("screw_on_wall_use_lanto.png", kScrewPlace, {.visible = false})),
      hung_board_(add_sprite("board_hang_on_wall_lanto.png", {551, 438}, {.visible = false})),
      hammered_screw_(add_sprite("screw_hang_on_wall_lanto.png", kScrewPlace, {.visible = false})),
      hammer_(add_tool_at(
          kToolHome,
          {.thumb = "hammer_thumb_lanto.png", .use = "hammer_use_1_Varne.png", .use_look = {.anchor = kHammerAnchor}})),
      board_(add_tool_at(kToolHome, {.thumb = "board_hang_thumb_lanto.png", .look = {.scale = 0.8f}})),
      patch_(add_hit_proxy({515, 522}, 6)),
      // The grey patch takes the wall's colour, one step a move.
      paint_(*this, {.spots = {patch_},
                     .gain = 0.39,
                     .done_at = 95,
                     .fading = {cement_},
                     .appearing = {colour_},
                     .clip = {"paint_sound.mp3", 0.86},
                     .on_contact = [this] {
                       // Starts the roller's endless animation just once; later contacts find it
                       // running and leave it alone.
                       if (roller_->use->running_actions() == 0) {
                         roller_->use->run(forever(animate(frames("color_roller_use_%d_lanto.png", 1, 2), 0.5)));
                       }
                     }}) {
  on_come(Come::Trowel, [this] { bring_trowel(); });
  on_come(Come::Roller, [this] { bring_roller(); });
  on_come(Come::Screw, [this] { bring_screw(); });
  on_come(Come::Hammer, [this] { bring_hammer(); });
  on_come(Come::Board, [this] { bring_board(); });
  ToolCome(Come::Trowel);
}

void GarageProcess_1::bring_trowel() {
  bring_in({trowel_->thumb, bowl_, tray});
  // The tray keeps the default Stays, because the bowl remains out with it from dab to dab and
  // would not follow a tray that ducks.
  await_tool({.step = WallStep::Trowel,
              .tools = {trowel_},
              .targets = {dab_},
              .quiet_hit = true,
              .hint = [this] { hand.OneWayHandMove(kCrackHintFrom, kCrackHintTo); },
              .on_hit = [this] { spread_cement(); }});
}

// The first dab has no size yet: the trowel must cover its very middle.
void GarageProcess_1::spread_cement() {
  // Counts the dabs and picks the layer, so it must be 0 when the trowel comes. No fourth touch is
  // awaited, which keeps the index below within 0 to 2.
  ++StepCounter;
  work_sound.play("Cement.mp3");
  trowel_->use->run(place(kTrowelAside), wait(1), change_image(kTrowel), trowel_->go_home(kQuietHome));

  const Dab& dab = kDabs[StepCounter - 1];
  const bool last = StepCounter == 3;
  dab_->set_image(dab.image);
  // The scales run 0 to 1, 1 to 1.5, and 1.5 to 1.5. The third does not grow, but its second still
  // delays the change to cement_ and the burst.
  dab_->run(scale_to(dab.scale, 1), [this, last] {
    // The cracks are under the cement from now on, and must not show through it as the paint goes on.
    if (last) {
      cement_->set_opacity(kOpaque);
      damage_->set_visible(false);
    }
    burst.ToolCompleteParticle(dab_->position());
  });
  if (last) {
    after(2.5, [this] { put_trowel_away(); });
  } else {
    // The trowel begins its way home at 1 s, so it is awaited again only at 2 s.
    after(2, [this] { await_again([this] { hand.OneWayHandMove(kCrackHintFrom, kCrackHintTo, {.delay = 0.7}); }); });
  }
}

void GarageProcess_1::put_trowel_away() {
  // The dab lies under cement_, which fades during the painting; left at its size, it would show
  // through.
  dab_->run(scale_to(0, 0.1));
  send_away({trowel_->thumb, bowl_});
  send_tray_away(sequence(wait(0.6), come(Come::Roller)));
}

void GarageProcess_1::bring_roller() {
  bring_in({roller_->thumb, tray});
  await_tool({.step = WallStep::Roller,
              .tools = {roller_},
              .tip = Vec2{0, 50},
              // From where the trowel waited.
              .hint = [this] { hand.OneWayHandMove(kCrackHintFrom, kCrackHintTo); },
              .on_pick =
                  [this] {
                    progress.ProgressPanel_Come();
                    TipMarker->set_scale(2);
                  },
              .on_move = [this] { roll_paint(); },
              .on_home = [this] { roller_->use->stop_actions(); }},
             Tray::Ducks);
}

void GarageProcess_1::roll_paint() {
  // Nothing more happens until the rub is complete; the move that completes it ends the drag and
  // runs the rest once.
  if (!paint_.rub(*TipMarker)) return;
  finish_drag();
  progress.ProgressPanel_Go();
  burst.ToolCompleteParticle(colour_->position());
  // The fresh paint dries into the wall's own colour.
  tray->run(wait(0.5), move_by({-1000, 0}, 0.2), wait(0.3), move_by({1000, 0}, 0.5), place(kTrayParked),
            [this] { colour_->run(fade_out(0.1)); });
  roller_->use->run(wait(0.5), roller_->go_home(kQuietHome), [this] { roller_->use->stop_actions(); });
  // The tray is in at 0.7 s and waits until 1 s, when the roller's thumbnail shows; both then
  // slide out for 0.5 s. The screw comes at 2.1 s, with the bar emptied out of sight.
  roller_->thumb->run(wait(1), show(), move_by({1000, 0}, 0.5), wait(0.6), [this] {
    progress.set_percentage(0);
    ToolCome(Come::Screw);
  });
}

// The marker is shared by the tools, so its place and size are set again at each pick-up and do
// not depend on what the roller left.
void GarageProcess_1::aim_at_hole() {
  TipMarker->set_position(kHole);
  TipMarker->set_scale(2);
}

void GarageProcess_1::bring_screw() {
  ring_->set_visible(true);
  bring_in({screw_->thumb, tray});
  await_tool({.step = WallStep::Screw,
              .tools = {screw_},
              .targets = {TipMarker},
              .hint = [this] { hand.OneWayHandMove(kHoleHintFrom, kScrewPlace); },
              .on_pick = [this] { aim_at_hole(); },
              .on_hit = [this] { drive_screw(); }},
             Tray::Ducks);
}

void GarageProcess_1::drive_screw() {
  screw_->thumb->run(hop_to(kScrewPlace), hide());
  // The screw in the wall appears after 0.5 s, as the thumbnail's flight ends, and only then is
  // the ring that marked the place hidden.
  screw_in_wall_->run(
      wait(0.5), show(), burst.at(screw_in_wall_), [this] { ring_->set_visible(false); }, wait(0.6),
      come(Come::Hammer));
  send_tray_away();
}

void GarageProcess_1::bring_hammer() {
  bring_in({hammer_->thumb, tray});
  await_tool({.step = WallStep::Hammer,
              .tools = {hammer_},
              .targets = {TipMarker},
              .quiet_hit = true,
              .hint = [this] { hand.OneWayHandMove(kHoleHintFrom, kScrewPlace); },
              .on_pick = [this] { aim_at_hole(); },
              .on_hit = [this] { hammer_screw(); }},
             Tray::Ducks);
}

// Three blows; the third is cut short as the hammer goes home.
void GarageProcess_1::hammer_screw() {
  after(0.22, work_sound.looping("HS_Hammer.mp3"));
  // This swing runs side by side with the jump and the wait below, which decide when the work
  // ends.
  hammer_->use->run(repeat(3, wait(0.5), animate(frames("hammer_use_%d_Varne.png", 1, 3), 0.3)));
  // At 0.5 + 2.7 = 3.2 s the sound stops, the hammered screw replaces the loose one, and the
  // hammer goes home.
  hammer_->use->run(
      jump_to(kHammerPlace, 0.5, {.height = 100}), wait(2.7),
      [this] {
        work_sound.stop();
        hammered_screw_->set_visible(true);
        screw_in_wall_->set_visible(false);
      },
      hammer_->go_home(kQuietHome));
  // The tray comes in from 3.5 to 3.7 s and leaves at 3.9, together with the hammer's thumbnail.
  hammer_->thumb->run(wait(3.9), move_by({1000, 0}, 0.2));
  tray->run(wait(3.5), move_by({-1000, 0}, 0.2), wait(0.2), move_by({1000, 0}, 0.2), place(kTrayParked));
  after(3.5, [this] { burst.ToolCompleteParticle(screw_in_wall_->position()); });
  after(7, come(Come::Board));
}

// The board comes alone.
void GarageProcess_1::bring_board() {
  bring_in({board_->thumb});
  // The tray is parked and must stay there. ducking_step_ still holds the hammer's step, 7, but
  // TouchStep is now 9, so a touch does not move it.
  await_tool({.step = WallStep::Board,
              .tools = {board_},
              .targets = {TipMarker},
              .hint = [this] { hand.OneWayHandMove(kHoleHintFrom, kScrewPlace); },
              .on_pick = [this] { aim_at_hole(); },
              .on_hit = [this] { hang_board(); }});
}

void GarageProcess_1::hang_board() {
  // The thumbnail flies to the screw and hides; the board that remains is hung_board_, which has
  // its own place a little lower. Its sequence ends the task.
  board_->thumb->run(hop_to(kScrewPlace), hide());
  hung_board_->run(wait(0.5), show(), burst.at(hung_board_), wait(1), [this] { finish_task(); });
}
