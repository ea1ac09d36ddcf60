/*
 * Runs the chimney repair as a chain of Come and Out steps registered in the constructor, where
 * the end of one task raises the next step. The cap is unscrewed and set aside, the soot is blown
 * off, a lamp is tapped, GearBoard takes over until it raises Come::CapBack, and the cap is
 * screwed on again. The dryer borrows the cover's tray, so the screwdriver has to leave first.
 */
#include "rooms/kitchen/chimney.h"

namespace kitchen {
namespace {

constexpr Vec2 kCapHome{470, 445};

// The head, driver and fingertip values are offsets from a screw. For the first one, tight at
// {259, 502}, the driver goes to {247, 407} and the spinning head to {247, 505}. Tight and loose
// points are matched by index, so both lists need the same order.
ScrewedCoverOptions cap_options() {
  return {.cover = "FKM_chimney_cap.png",
          .unscrewed_cover = "FKM_chimney_cap_2.png",
          .at = kCapHome,
          .tight_screw = "FKM_fit_nail.png",
          .loose_screw = "FKM_open_nail.png",
          .spinning_head = "FKM_DummyScrew.png",
          .tight_points = {{259, 502}, {693, 503}, {262, 372}, {693, 371}},
          .loose_points = {{267, 503}, {693, 504}, {273, 371}, {696, 369}},
          .head = {-12, 3},
          .driver = {-12, -95},
          .fingertip = {-10, 0},
          .arrow = {-10, 0}};
}

}  // namespace

// air_ hangs on dryer_->use and gear_board_ is given lamps_, so each must be declared after what
// it uses.
Chimney::Chimney(RoomView& room, Furniture furniture)
    : Repair(room, "FKM_chimney.png", std::move(furniture)),
      lamps_(add_sprites("FKM_Light_%d.png", {{245, 580}, {200, 580}})),
      soot_(add_sprites("FKM_ChimnyDirt_%d.png",
                        {{469, 434}, {317, 408}, {262, 483}, {591, 439}, {643, 441}, {696, 442}})),
      cap_(room, *this, cap_options()),
      dryer_(room.add_tool({.thumb = "FKM_dryer_thumb.png", .use = "FKM_dryer_use.png", .waits_at = {1872, 215}})),
      air_(add_particles(*dryer_->use, "Dryer_FKM.plist", {45, 205}, {.z = -1, .visible = false}, kForever)),
      gear_board_(room, lamps_) {
  room.on_come(Come::Chimney, [this](Seconds delay) {
    zoom_in(delay);
    cap_.unscrew(Step::ScrewsOut, delay + 0.5, Out::ScrewsOut);
  });
  room.on_out(Out::ScrewsOut, [this](Seconds delay) {
    cap_.loosen();
    cap_.send_driver_away(delay, room_.come(Come::CapOff));
  });
  room.on_come(Come::CapOff, [this] { carry_cap(Step::CapOff, {158, 132}, {403, 128}, Come::Dryer); });
  room.on_come(Come::Dryer, [this](Seconds delay) { blow_soot_off(delay); });
  // blow_soot_off enlarged the shared marker, and the screwdriver step still to come counts on the
  // usual scale.
  room.on_out(Out::Dryer, [this](Seconds delay) {
    room_.TipMarker->set_scale(kMarkerScale);
    room_.send_away({cap_.tray(), dryer_->thumb}, delay, room_.come(Come::Light));
  });
  room.on_come(Come::Light, [this] { tap_lamp(); });
  room.on_come(Come::CapBack, [this] { carry_cap(Step::CapBack, kCapHome, kCapHome, Come::ScrewsIn); });
  room.on_come(Come::ScrewsIn, [this](Seconds delay) { cap_.screw_in(Step::ScrewsIn, delay, Out::Chimney); });
  room.on_out(Out::Chimney, [this](Seconds delay) {
    cap_.send_driver_away(delay);
    zoom_out(delay + 1);
  });
}

// The cap must be brought to target, but then hops to lands_at, so it can rest away from the drop
// point.
void Chimney::carry_cap(Step step, Vec2 target, Vec2 lands_at, Come next) {
  const auto land = [=, this](Tool& cap) {
    cap.use->run(hop_to(lands_at), room_.burst.at(lands_at), squash_pulse(), room_.come(next, 0.2));
  };
  room_.await_carry(target, {.step = step, .tools = {cap_.piece()}, .lift = kLift, .on_hit = land});
}

void Chimney::blow_soot_off(Seconds delay) {
  room_.TipMarker->set_scale(4);
  bring_on_tray(room_, cap_.tray(), dryer_, delay, [this] {
    // Wearing through one spot takes 240 moves of 0.068, or 16.32 of the bar, and six spots make
    // 97.92. Stopping at 96 can end the step about 28 moves early.
    await_rubbing(room_, {.step = Step::Dryer,
                          .tool = dryer_,
                          .tip = Vec2{-160, 235},
                          .tray = cap_.tray(),
                          .air = air_,
                          .spots = soot_,
                          .gain = 0.068,
                          .done_at = 96,
                          .clip = {"CF_Hair_dryer.mp3", 3.31},
                          .then = Out::Dryer});
  });
}

// Only the first lamp is a switch.
void Chimney::tap_lamp() {
  Sprite* lamp = lamps_.front();
  // The tap only makes the lamp shine. GearBoard sets the lit images once its board is open.
  const auto glint = [this, lamp] {
    room_.burst.ToolCompleteParticle(lamp->position(), {.file = "buttonShine_MSM.plist"});
    lamp->run(squash_pulse(), room_.come(Come::Gears, 0.2));
  };
  room_.await_tap({.step = Step::Light,
                   .on = {lamp},
                   .hint = [this, lamp] { room_.hand.HandTapEffect(lamp->position()); },
                   .then = glint});
}

}  // namespace kitchen
