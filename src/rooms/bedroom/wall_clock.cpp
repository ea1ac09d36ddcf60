/*
 * Walks the player through mending the clock, front first and then the back. The constructor
 * builds the parts and registers handlers for the steps; a handler waits for a tap or a drag, and
 * the animation that answers it leads on to the next, often through room_.come or room_.out.
 * ClockSetUp starts the chain. turn_clock swaps the front parts for the back ones on the way, and
 * the last handler calls finish and then CompletionCheck. An animation that lost its closing call
 * would leave the repair stuck.
 */
#include "rooms/bedroom/wall_clock.h"

namespace bedroom {
namespace {

constexpr Look kHidden{.visible = false};
constexpr Vec2 kTrayRest{915, 126};
constexpr Vec2 kDriverTip{0, 80};
constexpr Vec2 kTraySpot{918, 188};
constexpr Vec2 kGlassWaits{103, 381};

}  // namespace

// Members are built in the header's order, not this list's. loose_glass_ wraps glass_, so glass_
// must stay declared before it. The clock's own parts start hidden, to be shown by set_up or
// turn_clock.
WallClock::WallClock(RoomView& room, Sprite* room_clock)
    : Repair(room, "clock_zoom_bg_Varne.png", room_clock, "fix_clock_Varne.png"),
      tray_(layer().add<ToolTray>(ToolTrayOptions{.image = "hand_Varne.png", .rests_at = kTrayRest})),
      front_(add_sprite("front_body_Varne.png", {502, 388}, kHidden)),
      hands_(add_sprite("minute_and_aecond_hand_Varne.png", {548, 298}, kHidden)),
      broken_hand_(add_sprite("broken_hand_Varne.png", {507, 388}, kHidden)),
      new_hand_(add_tool({.thumb = "fix_hand_thumb_Varne.png",
                          .use = "fix_hand_Varne.png",
                          .waits_at = {1907, 151},
                          .look = kHidden})),
      screw_(add_sprite("screw1_Varne.png", {500, 339}, kHidden)),
      glass_(add_sprite("GLASS_Varne.png", {503, 340}, kHidden)),
      face_(add_sprite("clock_face_Varne.png", {502, 388}, kHidden)),
      screw_ring_(layer().add<HintRing>("Tool_1_round.png", Vec2{497, 339})),
      screwdriver_(add_tool({.thumb = "screwdriver_Varne.png",
                             .use = "screwdriver_use1_Varne.png",
                             .waits_at = {1879, 202},
                             .use_look = {.z = 1}})),
      back_(add_sprite("back_body_Varne.png", {502, 387}, kHidden)),
      inside_(add_sprite("back_inside_call_Varne.png", {512, 326}, kHidden)),
      old_cell_(add_sprite("broken_cell_Varne.png", {503, 324}, kHidden)),
      new_cell_(add_tool({.thumb = "new_cell_Varne.png", .waits_at = {1895.85f, 151.605f}, .look = kHidden})),
      door_(add_sprite("back_door_Varne.png", {502, 319}, kHidden)),
      loose_glass_(room.add_tool(layer(), {.piece = glass_})),
      hand_seat_(add_square(room, {510, 388}, 20)),
      glass_seat_(add_square(room, {503, 340}, 20)),
      cell_seat_(add_square(room, {503, 324}, 20)) {
  screw_ring_->turn();
  // unscrew is the first to show these two frames, so they are loaded before it animates them.
  preload_image("screw2_Varne.png");
  preload_image("screwdriver_use2_Varne.png");

  room.on_come(Come::GlassOff, [this] { take_glass_off(); });
  room.on_come(Come::Screwdriver, [this] { bring_screwdriver(); });
  room.on_out(Out::Screwdriver, [this] {
    // The tray's slide is heard, and the screwdriver goes with it.
    room_.send_away({screwdriver_->thumb, tray_}, 0, room_.come(Come::BrokenHand));
  });
  room.on_come(Come::BrokenHand, [this] {
    const auto fall = [this] {
      broken_hand_->run(slide_by({0, -1000}), room_.burst.at(front_), room_.come(Come::NewHand));
    };
    await_tap(Step::BrokenHand, broken_hand_, {536, 362}, kTapHintDelay, fall);
  });
  room.on_come(Come::NewHand, [this] { bring_new_hand(); });
  room.on_come(Come::GlassBack, [this] { bring_glass_back(); });
  room.on_come(Come::TurnClock, [this] {
    await_tap(Step::TurnClock, front_, {545, 333}, kTapHintDelay, [this] { turn_clock(); });
  });
  room.on_come(Come::NewCell, [this] { bring_new_cell(); });
  room.on_come(Come::ShutDoor, [this] {
    const auto shut = [this] {
      // The door was left 100 to the left by turn_clock, and hops back here.
      door_->run(jump_to({502, 318}, 0.5, {.height = 100}), room_.burst.at(back_), room_.out(Out::Clock));
    };
    await_tap(Step::ShutDoor, door_, {457, 314}, kTapHintDelay, shut);
  });
  // CompletionCheck waits until the white has gone, so it runs with the room in view again.
  room.on_out(Out::Clock, [this] { finish(0, [this] { room_.CompletionCheck(); }); });
}

void WallClock::ClockSetUp() {
  // Only front parts are named; the back ones stay hidden until turn_clock.
  set_up({front_, hands_, broken_hand_, new_hand_->thumb, screw_, glass_, face_}, Come::GlassOff);
}

void WallClock::await_tap(Step step, Sprite* on, Vec2 hint, Seconds hint_delay, const std::function<void()>& then) {
  room_.await_tap({.step = step, .on = {on}, .hint = tap_hint(room_, hint, hint_delay), .then = then});
}

void WallClock::take_glass_off() {
  await_tap(Step::GlassOff, glass_, {562, 283}, kTapHintDelay, [this] {
    // The glass ends at {-497, 340}, which is why bring_glass_back sets its place afresh.
    glass_->run(slide_by({-1000, 0}), room_.burst.at(front_), room_.come(Come::Screwdriver));
  });
}

void WallClock::bring_screwdriver() {
  tray_->reset();
  room_.bring_in({screwdriver_->thumb});
  // The drag is awaited in the tray's callback, so the screwdriver cannot be taken while the tray
  // is still sliding in.
  room_.bring_in({tray_}, 0, [this] {
    screw_ring_->set_visible(true);
    room_.await_drag({.step = Step::Screwdriver,
                      .tools = {screwdriver_},
                      .tip = kDriverTip,
                      .tray = tray_,
                      .targets = {screw_},
                      .hint = move_hint(room_, kTraySpot, {547, 326}, kHintAfterSlide),
                      .on_hit = [this](Tool& screwdriver) { unscrew(screwdriver); },
                      .retry_hint = move_hint(room_, kTraySpot, {547, 326}, kRetryDelay)});
  });
}

// Five turns, and the screw drops away.
void WallClock::unscrew(Tool& screwdriver) {
  screw_ring_->set_visible(false);
  // The 0.5 s wait matches the time that land takes below, so screw and screwdriver turn together.
  // This chain also stops the sound that the screwdriver's chain starts: if the five turns or the
  // 0.3 change in one, they must change in the other.
  screw_->run(wait(0.5), repeat(5, animate({"screw2_Varne.png", "screw1_Varne.png"}, 0.3)), room_.work_sound.stopping(),
              move_to(screw_->position() - Vec2{0, 1000}, 0.3));
  // With the tip 80 above it, landing at y 268 puts the point at 348, just over the screw at 339.
  screwdriver.use->run(land({500, 268}), room_.work_sound.looping("Screw_Fitting.mp3"),
                       repeat(5, animate({"screwdriver_use2_Varne.png", "screwdriver_use1_Varne.png"}, 0.3)),
                       screwdriver.go_home(Glide{0.3}), room_.burst.at(front_), room_.out(Out::Screwdriver));
}

void WallClock::bring_new_hand() {
  room_.bring_in({new_hand_->thumb}, 0, [this] {
    // The seat is a square of side 20 with its corner at {510, 388}, so its centre lies at {520,
    // 398}.
    room_.await_drag({.step = Step::NewHand,
                      .tools = {new_hand_},
                      .targets = {hand_seat_},
                      .hint = move_hint(room_, kTraySpot, {538, 346}, kHintAfterSlide),
                      .on_hit =
                          [this](Tool& hand) {
                            hand.use->run(land({510, 388}, 30), room_.burst.at(front_), room_.come(Come::GlassBack));
                          },
                      .retry_hint = move_hint(room_, {930, 98}, {540, 346}, kRetryDelay)});
  });
}

void WallClock::bring_glass_back() {
  // Starts at {-897, 381}, so that the slide of 1000 brings it to rest at {103, 381}.
  glass_->set_position(kGlassWaits - Vec2{1000, 0});
  slide({glass_}, {1000, 0}, room_.style.slide.in, 0, [this] {
    room_.await_drag({.step = Step::GlassBack,
                      .tools = {loose_glass_},
                      .targets = {glass_seat_},
                      .hint = move_hint(room_, {148, 355}, {550, 325}, kHintAfterSlide),
                      .on_hit =
                          [this](Tool& glass) {
                            glass.use->run(land({503, 340}), room_.burst.at(front_), room_.come(Come::TurnClock));
                          },
                      .retry_hint = move_hint(room_, {148, 355}, {550, 325}, kRetryDelay)});
  });
}

// Round the back: the door opens, and the old battery is tapped out.
void WallClock::turn_clock() {
  // The turn is a plain swap of pictures. new_hand_->use is on the list because that is the
  // picture left lying on the clock.
  Nodes{front_, hands_, broken_hand_, new_hand_->thumb, new_hand_->use, screw_, glass_, face_}.set({.visible = false});
  // new_cell_->thumb is made visible while it still waits off to the right, at x 1895.85;
  // bring_new_cell slides it in.
  Nodes{back_, inside_, old_cell_, new_cell_->thumb, door_}.set({.visible = true});
  const auto open_door = [this] {
    // The door hops 100 to the left and stays there until ShutDoor. The old battery can be tapped
    // only after the door has landed.
    door_->run(jump_to({402, 319}, 0.5, {.height = 100}), room_.burst.at(back_), [this] {
      const auto drop = [this] {
        old_cell_->run(slide_by({0, -1000}), room_.burst.at(back_), room_.come(Come::NewCell));
      };
      await_tap(Step::OldCell, old_cell_, {549, 291}, 0, drop);
    });
  };
  // The background serves as a timer for the half second before the door can be tapped. open_door
  // is copied into the callback, since turn_clock has returned by the time it runs.
  room_.background->run(wait(0.5), room_.burst.at(front_), [this, open_door] {
    await_tap(Step::OpenDoor, door_, {562, 296}, 0, open_door);
  });
}

void WallClock::bring_new_cell() {
  room_.bring_in({new_cell_->thumb}, 0, [this] {
    room_.await_drag({.step = Step::NewCell,
                      .tools = {new_cell_},
                      .targets = {cell_seat_},
                      .hint = move_hint(room_, {940, 147}, {565, 300}, kHintAfterSlide),
                      .on_hit =
                          [this](Tool& cell) {
                            // The burst is placed at the battery itself, where the other steps use
                            // the clock's body.
                            cell.use->run(land({503, 324}), room_.burst.at(cell.use), room_.come(Come::ShutDoor));
                          },
                      .retry_hint = move_hint(room_, {940, 147}, {565, 300}, kRetryDelay)});
  });
}

}  // namespace bedroom
