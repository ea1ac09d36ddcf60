/*
 * Plays the toaster's repair as a chain of stages: spray the fire, bin the bread, knock the old
 * knob off, fit a new one and turn it twice. Each stage brings its tool, waits for a drag or a
 * tap, and starts an animation whose last step calls the next Come or Out. One knob sprite lasts
 * through it all, changing its picture, place and opacity, so the knob's stages depend on what the
 * earlier ones left behind.
 */
#include "rooms/kitchen/toaster.h"

namespace kitchen {
namespace {

constexpr Vec2 kFire{544, 563};
constexpr Vec2 kKnobTarget{450, 276};
// A dragged tool is aimed at kKnobTarget, but the new knob settles here.
constexpr Vec2 kKnobSeat{465, 273};
// Both halves wait at x = -350, so this brings them to 150, the x at which drop_bread lets the
// bread fall. The way out is the same distance negated.
constexpr Vec2 kBinTravel{500, 0};

}  // namespace

Toaster::Toaster(RoomView& room, Furniture furniture) : Repair(room, "FKM_toaster_bg.png", std::move(furniture)) {
  add_sprite("FKM_toaster_big.png", {530, 365});
  knob_ = add_sprite("FKM_toaster_break_btn.png", {425, 273});
  Sprite* bread = add_sprite("FKM_burn_bread_big.png", {540, 563});
  fire_ = add_particles(layer(), "Fire_FKM.plist", {548, 522}, {}, kForever);

  extinguisher_ = room.add_tool(
      {.thumb = "FKM_fire_extigshur_thumb.png", .use = "FKM_fire_extigshur_use_1.png", .waits_at = {1925, 140}});
  foam_ = add_particles(room, "FireExtinguisher_FKM.plist", {775, 605}, {.visible = false}, kForever);
  bin_back_ = room.add_sprite("FKM_dustbin_back_part.png", {-350, 150});
  bin_front_ = room.add_sprite("FKM_dustbin_front_part.png", {-350, 150}, {.z = 2});
  bread_ = room.add_tool({.piece = bread, .use = "FKM_burn_bread_big.png", .use_look = {.z = 3}});
  chips_ = add_particles(room, "Hammer_FKM.plist", {455, 275}, {.visible = false}, kForever);
  tray_ = add_tray(room);
  hammer_ = room.add_tool({.thumb = "FKM_hammer_thumb.png",
                           .use = "FKM_hammer_use.png",
                           .waits_at = {1915, 220},
                           .use_look = {.anchor = Vec2{0.1f, 0.2f}}});
  new_knob_ = room.add_tool({.thumb = "FKM_toaster_btn_fix.png", .waits_at = {1870, 165}});
  turn_ring_ = room.add_sprite("FKM_indicator.png", kKnobSeat, {.visible = false});

  room.on_come(Come::Toaster, [this](Seconds delay) {
    // The id is kept because spray stops this loop by it, apart from the room's work sound.
    zoom_in(delay, [this] { crackle_ = audio::loop("benra_fire_burning.mp3"); });
    bring_extinguisher(delay + 0.5);
  });
  room.on_out(Out::Extinguisher, room.departure({extinguisher_->thumb}, Come::Dustbin));
  room.on_come(Come::Dustbin, [this](Seconds delay) { bring_dustbin(delay); });
  room.on_out(Out::Dustbin, [this](Seconds delay) {
    // The bread is in the bin by now and has to slide out with both halves.
    slide({bin_front_, bread_->use, bin_back_}, -kBinTravel, room_.style.slide.out, delay, room_.come(Come::Hammer));
  });
  room.on_come(Come::Hammer, [this](Seconds delay) { bring_hammer(delay); });
  room.on_out(Out::Hammer, room.departure({tray_, hammer_->thumb}, Come::NewKnob));
  room.on_come(Come::NewKnob, [this](Seconds delay) { bring_new_knob(delay); });
  room.on_come(Come::FirstTurn, [this](Seconds delay) {
    // The tray is still there from the new knob, so it leaves first and the tap is awaited after
    // that.
    dismiss_tray(room_, tray_, delay, [this] { turn_knob(Step::FirstTurn, -10, room_.come(Come::SecondTurn)); });
  });
  room.on_come(Come::SecondTurn, [this] { turn_knob(Step::SecondTurn, -5, room_.out(Out::Toaster)); });
  room.on_out(Out::Toaster, [this](Seconds delay) { zoom_out(delay); });
}

void Toaster::bring_extinguisher(Seconds delay) {
  room_.bring_in({extinguisher_->thumb}, delay, [this] {
    room_.await_carry(
        kFire, {.step = Step::Extinguisher, .tools = {extinguisher_}, .lift = {0, 150}, .on_hit = [this] { spray(); }});
  });
}

// The fire shrinks to nothing under the foam.
void Toaster::spray() {
  const auto start = [this] {
    foam_->set_visible(true);
    room_.work_sound.loop("fire_spray.mp3");
    // The 2.5 seconds must match the wait in the extinguisher's sequence, or the foam stops before
    // the fire is gone or goes on after it.
    fire_->run(scale_to(0, 2.5));
  };
  const auto stop = [this] {
    audio::stop(crackle_);
    room_.work_sound.stop();
    foam_->set_visible(false);
  };
  extinguisher_->use->run(hop_to({852, 507}), start, wait(2.5), stop, room_.burst.at(kFire), extinguisher_->go_home(),
                          room_.out(Out::Extinguisher, 0.2));
}

void Toaster::bring_dustbin(Seconds delay) {
  slide({bin_back_, bin_front_}, kBinTravel, room_.style.slide.in, delay, [this] {
    room_.await_drag({.step = Step::Bread,
                      .tools = {bread_},
                      .lift = kLift,
                      .targets = {bin_front_},
                      .hint = [this] { HandMethod(room_, kFire, bin_front_->position()); },
                      .on_hit = [this] { drop_bread(); }});
  });
}

// It tumbles in between the two halves of the bin.
void Toaster::drop_bread() {
  // The bread is carried at z 3, in front of the bin. Once it is above the opening it drops to 2 -
  // 1 = 1, behind the front half, so that the tumble takes it inside.
  const auto go_behind = [this] { bread_->use->set_z(bin_front_->z() - 1); };
  const Action tumble = spawn(move_to({150, 191}, 0.5), scale_to(0.8f, 0.5), rotate_by(360, 0.5));
  bread_->use->run(
      hop_to({150, 387}), go_behind, sound("DT_Dustbin_Catch.mp3"), tumble, [this] { DustBinEffect(); },
      room_.burst.at(bin_back_), room_.out(Out::Dustbin, 1));
}

void Toaster::DustBinEffect() {
  audio::play("dravo_dust_in.mp3");
  // The bread wobbles along with both halves, so that it doesn't seem to come loose from the bin.
  Nodes{bin_back_, bin_front_, bread_->use}.run(bin_wobble());
}

void Toaster::bring_hammer(Seconds delay) {
  bring_on_tray(room_, tray_, hammer_, delay, [this] {
    room_.await_carry(
        kKnobTarget, {.step = Step::Hammer, .tools = {hammer_}, .tray = tray_, .on_hit = [this] { knock_knob_off(); }});
  });
}

void Toaster::knock_knob_off() {
  // One blow takes 0.5 seconds, so the four take 2.
  const Action blow = sequence(rotate_to(20, 0.3), sound("hammersound.mp3"), rotate_to(0, 0.2));
  hammer_->use->run(hop_to({318, 162}), repeat(4, blow), room_.burst.at(knob_), tray_back(tray_), hammer_->go_home(),
                    room_.out(Out::Hammer, 0.2));
  // The knob and the chips keep their own time from the hit, beside the hammer. The knob is clear
  // after 2.2 seconds and the chips show from 1 to 2.8, so a change to the blows means changing
  // these too.
  knob_->run(wait(1), fade_out(1.2));
  chips_->run(wait(1), show(), wait(1.8), hide());
}

// The old knob, still clear, takes the new one's looks and place.
void Toaster::bring_new_knob(Seconds delay) {
  knob_->set_image("FKM_toaster_btn_fix.png");
  knob_->set_position(kKnobSeat);
  bring_on_tray(room_, tray_, new_knob_, delay, [this] {
    room_.await_carry(kKnobTarget,
                      {.step = Step::NewKnob, .tools = {new_knob_}, .tray = tray_, .on_hit = [this] { fit_knob(); }});
  });
}

void Toaster::fit_knob() {
  const auto click_in = [this] {
    audio::play("key_press.mp3");
    // The fade-out left the sprite clear. It turns opaque just after the dragged knob hides, on
    // the same seat.
    knob_->set_opacity(kOpaque);
    knob_->run(squash_pulse());
  };
  new_knob_->use->run(hop_to(kKnobSeat), hide(), click_in, room_.burst.at(knob_), wait(1.2),
                      room_.come(Come::FirstTurn));
}

// A tap spins the knob once round, and a little way along its groove.
void Toaster::turn_knob(Step step, float shift, const Action& then) {
  // The ring has to follow the knob, which each turn shifts: from x = 465 to 455 after the first,
  // and to 450 after the second.
  turn_ring_->set_position(knob_->position());
  turn_ring_->set_visible(true);
  // Holds copies of shift and then, as the tap comes long after turn_knob has returned.
  const auto turn = [this, shift, then] {
    turn_ring_->set_visible(false);
    knob_->run(sound("FV_Wheel.mp3"), spawn(rotate_by(360, 1), move_by({shift, 0}, 1)), room_.burst.at(knob_), wait(1),
               then);
  };
  room_.await_tap(
      {.step = step, .on = {knob_}, .hint = [this] { room_.hand.HandTapEffect(knob_->position()); }, .then = turn});
}

}  // namespace kitchen
