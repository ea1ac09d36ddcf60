/*
 * Takes the screws out of a cover and later drives them back in, with one screwdriver and one
 * tray. Both ways share await_driver and drive, and a tag tells them apart: a screw is pending
 * until it carries the tag of the current pass, so the same sprites serve twice. The caller has to
 * keep the order: unscrew, loosen, carry the cover, then screw_in, sending the driver away after
 * each pass.
 */
#include "rooms/kitchen/screwed_cover.h"

namespace kitchen {

// options has been moved from by the time the later members are built, so they read options_,
// which must be declared before them.
ScrewedCover::ScrewedCover(RoomView& room, CloseUp& close_up, ScrewedCoverOptions options)
    : room_(room),
      options_(std::move(options)),
      cover_(room.add_tool({.piece = close_up.add_sprite(options_.cover, options_.at)})),
      screws_(close_up.add_sprites(options_.tight_screw, options_.tight_points)),
      tray_(add_tray(room)),
      head_(room.add_sprite(options_.spinning_head, kParkPoint)),
      driver_(room.add_tool(
          {.thumb = "FKM_scre_driver_thumb.png", .use = "FKM_scre_driver_use_1.png", .waits_at = {1908, 225}})) {
  preload_image(options_.unscrewed_cover);
}

void ScrewedCover::unscrew(Step step, Seconds delay, Out then) {
  bring_on_tray(room_, tray_, driver_, delay, [=, this] { await_driver(step, kUnscrewed, then); });
}

// Undoes loosen. The screws reappear at their loose points, where the first pass left them, and
// drive seats each in turn.
void ScrewedCover::screw_in(Step step, Seconds delay, Out then) {
  cover_->thumb->set_image(options_.cover);
  screws_.set({.visible = true});
  bring_on_tray(room_, tray_, driver_, delay, [=, this] { await_driver(step, kScrewedIn, then); });
}

// The screws are separate sprites in the close-up and would stay behind when the cover is carried,
// so they are hidden and the cover changes its image.
void ScrewedCover::loosen() {
  cover_->thumb->set_image(options_.unscrewed_cover);
  screws_.set({.visible = false});
}

void ScrewedCover::send_driver_away(Seconds delay, const Action& then) {
  room_.send_away({tray_, driver_->thumb}, delay, then);
}

void ScrewedCover::await_driver(Step step, Tag done, Out then) {
  const auto hint = [this, done] {
    // Relies on a screw still pending, which holds because drive raises the next step instead of
    // waiting again after the last one.
    HandMethod(room_, driver_->position(), screws_.first_pending(done)->position() + options_.fingertip);
  };
  room_.await_drag({.step = step,
                    .tools = {driver_},
                    .lift = kLift,
                    .tip = Vec2{0, 195},
                    .tray = tray_,
                    .targets = screws_,
                    .done_tag = done,
                    .hint = hint,
                    .on_pick = [this, done] { room_.arrows.mark_pending(screws_, done, options_.arrow); },
                    .on_hit = [this, done, then](Tool&, std::size_t index) { drive(index, done, then); }});
}

// The head spins round twice, and then the driver twists: four seconds in all, with the screw's sound all through. A
// screw on its way in is seated before them, and one on its way out comes loose after.
void ScrewedCover::drive(std::size_t index, Tag done, Out then) {
  constexpr Seconds kTurn = 1;
  constexpr int kTurns = 2;
  Sprite* screw = screws_[index];
  const Vec2 hole = options_.tight_points[index];
  const auto seat = [=, this] {
    screw->set_position(hole);
    screw->set_image(options_.tight_screw);
  };
  const auto come_loose = [=, this] {
    screw->set_position(options_.loose_points[index]);
    screw->set_image(options_.loose_screw);
  };
  const auto spin = [=, this] {
    head_->run(place(hole + options_.head), repeat(kTurns, rotate_by(360, kTurn)), place(kParkPoint));
  };
  // spin only starts the head on its own run and takes no time here, so the wait of two seconds
  // covers its turns. The driver then plays two frames of 0.2 seconds five times, another two
  // seconds.
  const Action twist =
      sequence(spin, room_.work_sound.looping("screw.mp3"), wait(kTurns * kTurn),
               repeat(5, animate(frames("FKM_scre_driver_use_%d.png", 1, 2), 0.2)), room_.work_sound.stopping());

  room_.arrows.HideAllArrow();
  // The search for a pending screw happens while this sequence is built, so the current screw must
  // already carry its tag, or the step would wait once more after the last screw.
  driver_->use->run(
      hop_to(hole + options_.driver),
      done == kScrewedIn ? sequence(sound("screw_putdown.mp3"), seat, twist) : sequence(twist, come_loose),
      room_.burst.at(screw), tray_back(tray_), driver_->go_home(),
      again_or_out(room_, screws_.first_pending(done) != nullptr, then));
}

}  // namespace kitchen
