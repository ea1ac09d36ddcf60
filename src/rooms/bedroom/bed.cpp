/*
 * Mends the mattress in four steps, tap, drag, tap and drag: the tear is opened, filled with
 * cotton, pressed shut and stitched. The constructor ties each step to a Come value, and each step
 * calls the next at the end of its own actions, so none starts before the last has played out. The
 * tear's picture goes through stages 1 to 4 on the way. After the stitching, Out::Bed sends the
 * needle away and finishes with a call for the sheet designs.
 */
#include "rooms/bedroom/bed.h"

namespace bedroom {
namespace {

// Both the centre of the unseen drop square and the point where the cotton lands.
constexpr Vec2 kCottonSeat{515, 355};
constexpr Vec2 kTrayTool{940, 147};
constexpr Vec2 kNeedleSpot{605, 348};
constexpr Vec2 kCottonSpot{965, 303};
constexpr Vec2 kTearSpot{565, 300};
// The needle runs along the tear from one end to the other.
constexpr Vec2 kStitchStart{515, 385};
constexpr Vec2 kStitchEnd{709, 385};
// The needle's run and the growth of the stitches both take this long, which keeps the thread
// level with the needle. It covers 194 units, so about 97 a second.
constexpr Seconds kStitchTime = 2;

}  // namespace

Bed::Bed(RoomView& room, Sprite* room_mattress)
    : Repair(room, "mattress_process_zoom_Varne.png", room_mattress, "fix_mattress_Varne.png"),
      tear_(add_sprite("mattress_hole1_Varne.png", {529, 361}, {.visible = false})),
      stitches_(layer().add<ProgressTimer>("stitch_full_Varne.png", Fill::Rightward)),
      needle_(add_tool({.thumb = "needle_thumb_Varne.png", .use = "needle_use_Varne.png", .waits_at = {1916, 104}})),
      old_cotton_(add_sprite("yellow_cottan_out_Varne.png", {512, 358}, {.visible = false})),
      cotton_(add_tool({.thumb = "white_cotton_in_Varne.png", .waits_at = {1923, 327}, .look = {.visible = false}})),
      cotton_seat_(add_square(room, kCottonSeat, 20)) {
  stitches_->set_position({531, 361});
  // Stage 1 is already loaded as the tear's first picture.
  for (int stage = 2; stage <= 4; ++stage) preload_image(numbered("mattress_hole%d_Varne.png", stage));

  room.on_come(Come::OpenTear, [this] { open_tear(); });
  room.on_come(Come::Cotton, [this] { bring_cotton(); });
  room.on_come(Come::CloseTear, [this] { close_tear(); });
  room.on_come(Come::Needle, [this] { bring_needle(); });
  room.on_out(Out::Bed, [this] {
    room_.send_away({needle_->thumb});
    finish(1, room_.come(Come::SheetDesigns));
  });
}

// The old yellow stuffing jumps out, and away.
void Bed::open_tear() {
  room_.await_tap({.step = Step::OpenTear, .on = {tear_}, .hint = tap_hint(room_, {587, 315}), .then = [this] {
                     tear_->set_image("mattress_hole2_Varne.png");
                     // The stuffing hops to x 145 and slides 1000 further left, to -855. The call
                     // for the new cotton stands last, so it waits for all of this.
                     old_cotton_->run(show(), jump_to({145, 352}, 0.5, {.height = 100}), slide_by({-1000, 0}),
                                      room_.burst.at(tear_), room_.come(Come::Cotton));
                   }});
}

void Bed::bring_cotton() {
  // Hidden since the constructor, the cotton must be shown before it slides in. The drag is
  // awaited only in the callback, once it has arrived.
  cotton_->thumb->set_visible(true);
  room_.bring_in({cotton_->thumb}, 0, [this] {
    room_.await_drag({.step = Step::Cotton,
                      .tools = {cotton_},
                      .targets = {cotton_seat_},
                      .hint = move_hint(room_, kCottonSpot, kTearSpot, kHintAfterSlide),
                      .on_hit =
                          [this](Tool& cotton) {
                            tear_->run(wait(0.5), change_image("mattress_hole3_Varne.png"));
                            // The next step hangs on the cotton's own actions and not on the
                            // tear's, so it is called only after the landing and the burst.
                            cotton.use->run(land(kCottonSeat), room_.burst.at(cotton.use), room_.come(Come::CloseTear));
                          },
                      .retry_hint = move_hint(room_, kCottonSpot, kTearSpot, kRetryDelay)});
  });
}

// The cotton is pressed in, and the tear shut over it.
void Bed::close_tear() {
  room_.await_tap({.step = Step::CloseTear, .on = {tear_}, .hint = tap_hint(room_, {568, 327}), .then = [this] {
                     // The cotton lay over the tear until this tap. Hidden and parked, it no
                     // longer covers the closed picture.
                     cotton_->thumb->run(hide(), place(kParkPoint));
                     tear_->set_image("mattress_hole4_Varne.png");
                     room_.background->run(wait(0.5), room_.burst.at(tear_), room_.come(Come::Needle));
                   }});
}

void Bed::bring_needle() {
  room_.bring_in({needle_->thumb}, 0, [this] {
    // These values replace the room's tool return for this drag. Of the fields set here only
    // unlock_after differs from the room's style, with 0.4 seconds in place of 0.3.
    room_.await_drag(
        {.step = Step::Needle,
         .tools = {needle_},
         .targets = {tear_},
         .hint = move_hint(room_, kTrayTool, kNeedleSpot, kHintAfterSlide),
         .on_hit = [this](Tool& needle) { stitch(needle); },
         .retry_hint = move_hint(room_, kTrayTool, kNeedleSpot, kRetryDelay),
         .tool_return = ToolReturn{
             .glide = room_.style.tool_return.glide, .hint_after = 0, .unlock_after = 0.4, .stops_work_sound = false}});
  });
}

// The needle wiggles along the tear, and the stitches follow it.
void Bed::stitch(Tool& needle) {
  // Called once the hop is over, so that the stitches start together with the move along the tear.
  const auto sew = [this, &needle] {
    needle.use->run(forever(rotate_to(-10, 0.3), rotate_to(0, 0.3)));
    stitches_->run(progress_to(100, kStitchTime));
  };
  const auto done = [this, &needle] {
    // The wiggle has no end of its own and would go on after the needle is put down.
    needle.use->stop_actions();
    needle.put_down();
    room_.burst.ToolCompleteParticle(tear_->position());
    room_.ToolOut(Out::Bed);
  };
  // A jump by nothing is a hop on the spot. With its 0.5 seconds and the 2 of the run, the needle
  // hides after 2.5.
  needle.use->run(place(kStitchStart), jump_by({}, 0.5, {.height = 100}), sew, move_to(kStitchEnd, kStitchTime), hide(),
                  done);
}

}  // namespace bedroom
