/*
 * Runs the repair of the shoe stand as a chain of steps, registered in the constructor and each
 * started by the one before through ToolCome or ToolOut with a delay. The order is cobwebs, broken
 * strip, new strip, hammer, shoes, and then the close-up finishes. Each step's method arms a tap
 * or a drag, whose callbacks do the work and ask for the next step. The steps share the room's
 * StepCounter, which tells when the last cobweb, spot or shoe is done. Many delays match the
 * length of an animation, so a changed duration has to be followed through the delays after it.
 */
#include "rooms/livingroom/shoe_stand.h"

namespace livingroom {
namespace {

// Two cobwebs, 226 fading moves each, fill the bar.
constexpr double kWebGain = 0.22222;
// The brush is held up and left of the finger, and sweeps with its head, higher still.
constexpr Vec2 kBrushLift{-80, 120};
constexpr Vec2 kBrushHead{-80, 270};
// The hammer's head, from the finger, and the spots that it is swung at, one for each blow.
constexpr Vec2 kHammerHead{110, 90};
// Indexed by the value of StepCounter before nail() advances it, 0 to 2. The slat pictures are all
// centred near (460, 409), so their positions cannot tell where to strike.
constexpr std::array<Vec2, 3> kHammerPoints{Vec2{545, 356}, Vec2{429, 330}, Vec2{533, 281}};
constexpr int kShoeCount = 6;

// Entry k is the same shoe here, in shoes_at and in shoe_shadows_, so the three lists must be
// reordered together. Shoes 0 and 1 share a picture, and so do 2 and 3.
const std::array<std::string, kShoeCount> kShoeImages{"LRL_falling_shoes_1.png",  "LRL_falling_shoes_1.png",
                                                      "LRL_falling_shoes_2.png",  "LRL_falling_shoes_2.png",
                                                      "LRL_falling_shoes_04.png", "LRL_falling_shoes_3.png"};

}  // namespace

ShoeStand::ShoeStand(RoomView& room, Props& props) : Area(room, props, "LRL_shoes_stand_bg.png") {
  add_sprite("LRL_shoes_stand.png", {455, 465});
  broken_strip_ = add_sprite("LRL_break_strip.png", {455, 549});
  strip_shadow_ = add_sprite("LRL_fix_strip_shadow.png", {455, 549}, {.visible = false});
  band_strips_ = add_sprites("LRL_band_strip_%d.png", {{458, 408}, {462, 410}, {458, 409}});
  full_strip_ = add_sprite("LRL_full_fix_strip.png", {459, 414}, {.visible = false});
  cobwebs_ = add_sprites("LRL_web.png", {{276, 642}, {625, 616}});
  // These two are on the stand from the start and are not among the six that kShoeCount counts.
  add_sprite("LRL_falling_shoes_3.png", {323, 287});
  add_sprite("LRL_falling_shoes_04.png", {669, 443});
  shoe_shadows_ = Sprites{add_sprite("LRL_shoes_1_shadow.png", {280, 585}, {.visible = false}),
                          add_sprite("LRL_shoes_1_shadow.png", {459, 581}, {.visible = false}),
                          add_sprite("LRL_shoes_2_shadow.png", {258, 453}, {.visible = false}),
                          add_sprite("LRL_shoes_2_shadow.png", {376, 453}, {.visible = false}),
                          add_sprite("LRL_shoes_3_shadow.png", {517, 445}, {.visible = false}),
                          add_sprite("LRL_shoes_4_shadow.png", {542, 293}, {.visible = false})};
  const std::array<Vec2, kShoeCount> shoes_at{Vec2{325, 68},  Vec2{917, 92}, Vec2{526, 137},
                                              Vec2{898, 337}, Vec2{710, 69}, Vec2{120, 76}};
  for (std::size_t k = 0; k < kShoeCount; ++k) {
    shoes_.push_back(room.add_tool(
        {.piece = add_sprite(kShoeImages[k], shoes_at[k]), .use = kShoeImages[k], .use_look = {.z = 10}, .index = k}));
  }
  net_cleaner_ = room.add_tool({.thumb = "LRL_net_cleaner_thumb.png",
                                .use = "LRL_net_cleaner_use.png",
                                .waits_at = Vec2{130, 189} - kSlide,
                                .look = {.z = 6},
                                .use_look = {.z = 10}});
  // It waits at (548, -929) and rises to (548, 71), so it comes from below the screen and needs no
  // hand to hold it.
  new_strip_ = room.add_tool({.thumb = "LRL_fix_strip.png",
                              .use = "LRL_fix_strip.png",
                              .waits_at = Vec2{548, 71} - kRise,
                              .look = {.z = 6},
                              .use_look = {.z = 10}});
  // The anchor at (0.2, 0.2) makes the held hammer turn about a point near its lower left corner,
  // not its middle, when nail() rotates it.
  hammer_ = room.add_tool({.thumb = "LRL_hammer_thumb.png",
                           .use = "LRL_hammer_use.png",
                           .waits_at = Vec2{135, 201} - kSlide,
                           .look = {.z = 6},
                           .use_look = {.z = 10, .anchor = Vec2{0.2f, 0.2f}}});
  // The sparks hang on the held hammer's sprite, so they move and turn with it. They are stopped
  // here and restarted by each blow in nail().
  hammer_sparks_ = add_particles(*hammer_->use, "hammerpicV4.plist", {101, 146}, {.z = 9});
  hammer_sparks_->stop();

  on_come(Come::NetCleaner, [this](Seconds delay) { bring_net_cleaner(delay); });
  room.on_out(Out::NetCleaner, [this](Seconds delay) {
    // The tray goes in a call of its own because later steps bring it back: only the thumb is
    // hidden afterwards, and only the first call whooshes. The slide takes 1 s, so the next step,
    // 1.3 s on, starts with both gone.
    take({props_.tray}, kSlide, delay);
    take({net_cleaner_->thumb}, kSlide, delay, false, true);
    room_.progress.ProgressPanel_Go(delay);
    room_.ToolCome(Come::BrokenStrip, delay + 1.3);
  });
  on_come(Come::BrokenStrip, [this](Seconds delay) { await_broken_strip(delay); });
  on_come(Come::NewStrip, [this](Seconds delay) { bring_new_strip(delay); });
  on_come(Come::Hammer, [this](Seconds delay) { bring_hammer(delay); });
  room.on_out(Out::Hammer, [this](Seconds delay) {
    take({props_.tray}, kSlide, delay);
    take({hammer_->thumb}, kSlide, delay, false, true);
    room_.ToolCome(Come::Shoes, delay + 1.3);
  });
  on_come(Come::Shoes, [this](Seconds delay) { await_shoes(delay); });
  room.on_out(Out::ShoeStand, [this](Seconds delay) {
    // The knocked-out strip still exists below the screen, at y -200. It is hidden before the
    // close-up shrinks, so that the shrinking cannot draw it into view.
    broken_strip_->set_visible(false);
    finish(delay);
  });
}

// The brush takes 1 s to slide in, so the hint and the taps wait until delay + 1. The hint looks
// for a cobweb when it runs, so it points at one that is still showing, and does nothing when none
// is left.
void ShoeStand::bring_net_cleaner(Seconds delay) {
  bring({props_.tray, net_cleaner_->thumb}, kSlide, delay);
  room_.progress.ProgressPanel_Come(delay);
  const auto hint = [this] {
    if (const Sprite* web = cobwebs_.first_showing()) {
      room_.hand.OneWayHandMove(net_cleaner_->position(), web->position() + kPointAt);
    }
  };
  room_.await_drag({.step = Step::NetCleaner,
                    .tools = {net_cleaner_},
                    .lift = kBrushLift,
                    .tip = kBrushHead,
                    .tray = props_.tray,
                    .hint = hint,
                    .on_pick =
                        [this] {
                          room_.arrows.mark_showing(cobwebs_, {0, 30});
                        },
                    .on_move = [this](Tool& cleaner) { brush(cleaner); },
                    .on_drop = [this] { props_.web_dust->stop(); },
                    .hint_delay = delay + 1,
                    .unlock_delay = delay + 1});
}

void ShoeStand::brush(Tool& cleaner) {
  props_.web_dust->set_position(room_.TipMarker->position());
  // Both cobwebs use the same picture, so the first one's serves as the texture for either.
  props_.web_dust->set_texture(cobwebs_[0]->image());
  const auto swish = [this] {
    // The dust is given the same 0.39 s as the sound and restarts only when keep_playing returns
    // true, not at each move of the brush.
    if (!room_.work_sound.keep_playing({"Web_Clean.mp3", 0.39})) return;
    props_.web_dust->set_duration(0.39);
    props_.web_dust->restart();
  };
  // Each cobweb adds about 226 x 0.22222 = 50.2 to the bar. Until both are counted every move ends
  // here; the lines below belong to the move that counts the last one.
  if (!rub_over(room_, cobwebs_, *room_.TipMarker, kWebGain, swish)) return;
  props_.web_dust->stop();
  end_rub(room_, props_.tray, cleaner);
  room_.ToolOut(Out::NetCleaner, 1.5);
}

// One tap knocks it out of the stand, and it tumbles off the bottom of the screen.
void ShoeStand::await_broken_strip(Seconds delay) {
  // The two separate runs play the pulse and the jump at the same time. The burst's position is
  // read before the jump has moved the strip, so it appears at the empty slot (455, 549) 1 s
  // later, when the strip has gone.
  const auto knock_out = [this] {
    broken_strip_->set_z(10);
    broken_strip_->run(squash_pulse());
    broken_strip_->run(jump_to({broken_strip_->position().x, -200}, 1, {.height = 400}));
    room_.burst.ToolCompleteParticle(broken_strip_->position(), {.delay = 1});
    room_.ToolCome(Come::NewStrip, 1.3);
  };
  room_.await_tap({.step = Step::BrokenStrip,
                   .on = {broken_strip_},
                   .hint =
                       [this] {
                         room_.hand.HandTapEffect(broken_strip_->position() + Vec2{-120, -50});
                       },
                   .then = knock_out,
                   .hint_delay = delay,
                   .unlock_delay = delay,
                   .sound = "jumping.mp3"});
}

// Taps come back at `delay` and the hint only 1 s later, so the strip can be caught while it is
// still rising. The shadow is the target, and it shows where the strip belongs only once the strip
// is picked up.
void ShoeStand::bring_new_strip(Seconds delay) {
  bring({new_strip_->thumb}, kRise, delay, false);
  room_.await_drag(
      {.step = Step::NewStrip,
       .tools = {new_strip_},
       .targets = {strip_shadow_},
       .hint = [this] { room_.hand.OneWayHandMove(new_strip_->position(), strip_shadow_->position() + kPointAt); },
       .on_pick =
           [this] {
             strip_shadow_->set_visible(true);
             room_.arrows.ArrowIndication(0, strip_shadow_->position() + Vec2{0, 50});
           },
       .on_hit = [this](Tool& strip) { lay_strip(strip); },
       .on_drop = [this] { strip_shadow_->set_visible(false); },
       .hint_delay = delay + 1,
       .unlock_delay = delay});
}

void ShoeStand::lay_strip(Tool& strip) {
  room_.arrows.HideArrow(0);
  // The order hides the swap: the held strip hops onto the shadow in 0.5 s and disappears, and
  // only then does the shadow take the strip's picture. From here on strip_shadow_ is the new
  // strip, and the thumb is parked out of the way.
  strip.use->run(land(strip_shadow_->position(), 100), hide(),
                 [this] { strip_shadow_->set_image("LRL_fix_strip.png"); });
  strip.thumb->set_position(kParkPoint);
  room_.burst.ToolCompleteParticle(strip_shadow_->position(), {.delay = 0.5});
  room_.ToolCome(Come::Hammer, 1);
}

void ShoeStand::bring_hammer(Seconds delay) {
  bring({props_.tray, hammer_->thumb}, kSlide, delay);
  // The arrow marks the spot to hit: the second one is to the left of the other two.
  const auto mark_spot = [this] {
    // Set at each pick-up; the arrival of the next step gives the marker its own size again.
    room_.TipMarker->set_scale(2);
    // With a count of 1 the arrow stands at (462 - 150, 410) = (312, 410), otherwise at (462, 410
    // + 50) = (462, 460).
    const Vec2 offset = room_.StepCounter == 1 ? Vec2{-150, 0} : Vec2{0, 50};
    room_.arrows.ArrowIndication(0, band_strips_[1]->position() + offset);
  };
  // The target is the arrow itself, not a slat, so moving the arrow in mark_spot also moves the
  // place that the hammer has to reach.
  room_.await_drag(
      {.step = Step::Hammer,
       .tools = {hammer_},
       .tip = kHammerHead,
       .tray = props_.tray,
       .targets = {room_.arrows[0]},
       .hint = [this] { room_.hand.OneWayHandMove(hammer_->position(), band_strips_[1]->position() + kPointAt); },
       .on_pick = mark_spot,
       .on_hit = [this](Tool& hammer) { nail(hammer); },
       .hint_delay = delay + 1,
       .unlock_delay = delay + 1});
}

// Four blows at the spot; the last one straightens its slat.
void ShoeStand::nail(Tool& hammer) {
  room_.arrows.HideArrow(0);
  // For the second spot the count goes from 1 to 2 while `spot` is 1: the hammer swings at (429,
  // 330), and the last blow loads LRL_fix_strip_2.png.
  const int spot = room_.StepCounter++;
  Sprite* slat = band_strips_[spot];
  const auto blow = [this](bool last, Sprite* slat, int number) {
    return [this, last, slat, number] {
      audio::play("hammer_hit.mp3");
      hammer_sparks_->restart();
      if (last) slat->set_image(numbered("LRL_fix_strip_%d.png", number));
    };
  };
  const auto swing = [](const Action& then) { return sequence(rotate_to(-100, 0.25), rotate_to(0, 0.25), then); };
  hammer.use->set_position(kHammerPoints[spot]);
  // Each swing takes 0.5 s, so the blows fall at 0.5, 1, 1.5 and 2 s. After the pause the hammer
  // leaves at 2.3 s, as the tray returns, and is home at 2.8 s. The 2, 2.3 and 2.8 s delays below
  // repeat these moments and must change with them.
  hammer.use->run(swing(blow(false, slat, spot + 1)), swing(blow(false, slat, spot + 1)),
                  swing(blow(false, slat, spot + 1)), swing(blow(true, slat, spot + 1)), wait(0.3),
                  hammer.go_home({0.5, Ease::BackInOut}));
  room_.after(2.3, ToolHandCome1(props_.tray));
  room_.burst.ToolCompleteParticle(slat->position(), {.delay = 2.8});
  if (room_.StepCounter == 3) {
    // On the third spot one whole picture replaces the three slats at the moment of the last blow.
    // It shows before they hide, so the stand is never bare.
    full_strip_->run(wait(2), show(), [this] { band_strips_.set({.visible = false}); });
    hammer.thumb->run(wait(2.8), [this] {
      room_.StepCounter = 0;
      hammer_sparks_->stop();
      room_.ToolOut(Out::Hammer, 1);
    });
  } else {
    // The thumb only serves as a clock here: at 2.8 s the hammer is home, and the step can go on
    // with the next spot.
    hammer.thumb->run(
        wait(2.8), [this] { hammer_sparks_->stop(); }, room_.again());
  }
}

// Arrow k belongs to shoe k, so picking up or shelving a shoe can hide its arrow by index. Shoes
// already placed get no arrow when the hint comes again.
void ShoeStand::point_at_shoes() {
  for (const Tool* shoe : shoes_) {
    if (!shoe->placed) room_.arrows.ArrowIndication(shoe->index, shoe->position() + Vec2{0, 30});
  }
}

// The shoes are dragged from where they lie, so there is no tray. A shoe's own shadow shows when
// it is picked up and hides again when it is dropped.
void ShoeStand::await_shoes(Seconds delay) {
  room_.await_drag({.step = Step::Shoes,
                    .tools = shoes_,
                    .lift = kLift,
                    .targets = shoe_shadows_,
                    .paired = true,
                    .hint = [this] { point_at_shoes(); },
                    .on_pick =
                        [this](Tool& shoe) {
                          room_.arrows.HideArrow(shoe.index);
                          shoe_shadows_[shoe.index]->set_visible(true);
                        },
                    .on_hit = [this](Tool& shoe, std::size_t shadow) { shelve(shoe, shadow); },
                    .on_drop = [this](Tool& shoe) { shoe_shadows_[shoe.index]->set_visible(false); },
                    .hint_delay = delay,
                    .unlock_delay = delay,
                    .tool_return = shoe_return()});
}

void ShoeStand::shelve(Tool& shoe, std::size_t shadow) {
  Sprite* place = shoe_shadows_[shadow];
  ++room_.StepCounter;
  room_.arrows.HideArrow(shoe.index);
  // The shadow takes the shoe's picture: it is the shoe on its shelf from now on.
  shoe.use->run(land(place->position(), 100), hide(), [place, shadow] { place->set_image(kShoeImages[shadow]); });
  shoe.thumb->set_position(kParkPoint);
  room_.burst.ToolCompleteParticle(place->position(), {.delay = 0.5});
  // The sixth shoe clears the count and ends the area. After any other shoe the step goes on 0.5 s
  // later, when the hop has landed.
  if (room_.StepCounter == kShoeCount) {
    room_.StepCounter = 0;
    room_.ToolOut(Out::ShoeStand, 2);
  } else {
    room_.after(0.5, room_.again());
  }
}

}  // namespace livingroom
