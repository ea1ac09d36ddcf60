/*
 * Runs the toy car's repair as a chain of steps, from the bent spring through the glass and glue
 * to the wheel. The constructor makes the sprites and tools, and offer_steps ties each tray slot
 * to a touch step and a handler. start() awaits the tap on the spring; from then on the script in
 * one handler brings in the slot for the next, until tighten_wheel leaves the close-up. Scripts,
 * sounds and bursts within a handler run side by side, and their delays are what keeps them
 * together.
 */
#include "rooms/playroom/toy_car.h"

namespace playroom {
namespace {

constexpr Vec2 kGlass{619.343f, 373.892f};
constexpr Vec2 kOnTray{915.65f, 169.093f};
constexpr Vec2 kFrame{611.790405f, 375.809235f};
constexpr Vec2 kOldHub{485.901001f, 115.712509f};
constexpr Vec2 kAxle{490.259f, 120.07f};
constexpr Vec2 kWheelHint{520.761f, 93.925f};
constexpr Vec2 kLift{0, 40};

// Three quarter turns of the wrench, in 1.8 s.
Action three_turns(float by) { return repeat(3, rotate_by(by, 0.5), wait(0.1)); }

// As the wrench turns.
void Screw_Sound(RoomScene& room) {
  // The times follow the hub's script: a wait of 1 s, then turns that begin 0.6 s apart, at 1.0,
  // 1.6 and 2.2. If three_turns changes, these must change with it.
  for (const Seconds at : {1.0, 1.6, 2.2}) room.after(at, sound("P043_screw_rotate.mp3"));
}

}  // namespace

ToyCar::ToyCar(RoomView& room, Sprite* room_car, const Helpers& helpers)
    : Repair(room, "process_1_backgroundfitqev.png", room_car, helpers) {
  // These pictures are swapped in later, by bounce_spring, take_glass_out and the mend at the end,
  // so they are loaded ahead.
  for (const std::string& image : frames("ear_spring_%dfitqev.png", 1, 3)) preload_image(image);
  for (const char* image : {"glass_2fitqev.png", "toy_car_small_2fitqev.png"}) preload_image(image);
  add_sprite("toy_carfitqev_1.png", {551.14856f, 336.897125f});
  spring_ = add_sprite("toy_carfitqev_2.png", {542.704712f, 545.793701f});
  tyre_ = add_sprite("toy_carfitqev_3.png", {477.457184f, 121.856552f});
  hub_ = add_sprite("toy_carfitqev_4.png", kOldHub);
  glass_ = room.add_tool({.piece = add_sprite("toy_carfitqev_5.png", kGlass)});

  const Look on_tray{.z = 5};
  glue_ = room.add_tool({.thumb = "glue_thumbfitqev.png",
                         .held_image = "glue_usefitqev.png",
                         .waits_at = {1906.349f, 220.051f},
                         .look = on_tray});
  wrench_ = room.add_tool({.thumb = "wrench_thumbfitqev.png",
                           .held_image = "wrench_usefitqev.png",
                           .waits_at = {1960.817f, 132.902f},
                           .look = {.z = 5, .anchor = Vec2{0.8f, 0.07f}}});
  // wheels_[0] becomes the tyre and wheels_[1] the hub. offer_steps indexes them in that order, so
  // this loop has to run before it.
  for (int number = 1; number <= 2; ++number) {
    wheels_.push_back(room.add_tool(
        {.thumb = numbered("wheel_2fitqev_%d.png", number), .waits_at = {1923.778f, 174.298f}, .look = on_tray}));
  }
  offer_steps();
}

void ToyCar::offer_steps() {
  Sprite* const tray_target = room_.add_hit_proxy(kOnTray, 2);
  Sprite* const frame = room_.add_hit_proxy(kFrame, 2);
  Sprite* const old_hub = room_.add_hit_proxy(kOldHub, 3);
  Sprite* const axle = room_.add_hit_proxy(kAxle, 2);
  Sprite* const big_axle = room_.add_hit_proxy(kAxle, 3);
  const Place tray{right_, kLift};

  // The empty tray comes first, for the broken glass.
  add_slot(Slot::Glass, {.comes = {right_}, .goes = {right_, glass_->thumb}},
           {.step = Step::BrokenGlass,
            .tools = {glass_},
            .targets = {tray_target},
            .hint = move_hint({glass_->thumb, {35, -35}}, tray),
            .on_pick = [this] { glass_->thumb->move_under(room_, 6); },
            .on_hit = [this] { take_glass_out(); }});
  offer_tool(Slot::Glue, {.step = Step::Glue,
                          .tools = {glue_},
                          .tray = right_,
                          .targets = {frame},
                          .hint = move_hint(tray, Vec2{658.56f, 323.781f}),
                          .on_hit = [this](Tool& glue) { spread_glue(glue); }});
  offer_part(Slot::NewGlass, {.step = Step::NewGlass,
                              .tools = {glass_},
                              .tray = right_,
                              .targets = {frame},
                              .hint = move_hint(tray, Vec2{656.312256f, 348.161163f}),
                              .on_hit = [this] { fit_glass(); }});
  offer_tool(Slot::Wrench, {.step = Step::Loosen,
                            .tools = {wrench_},
                            .tray = right_,
                            .targets = {old_hub},
                            .hint = ring_hint(hub_, tray, Place{hub_, {35, -35}}),
                            .on_hit = [this](Tool& wrench) { loosen_wheel(wrench); }});
  // The tyre, and then the hub in it.
  struct Wheel {
    Slot slot;
    Step step;
    Sprite* target;
    Vec2 seat;
    const char* clip;
    Slot next;
  };
  // The table needs one entry for each tool in wheels_, in the same order. The last field links
  // the tyre to the hub, and the hub to the second wrench.
  const Wheel wheels[] = {
      {Slot::Tyre, Step::Tyre, axle, {491.339f, 119.83f}, "button_touch_Wood.mp3", Slot::Hub},
      {Slot::Hub, Step::Hub, big_axle, {493.489f, 118.455f}, "put_on_tray_metal.mp3", Slot::SecondWrench}};
  for (std::size_t number = 0; number < wheels_.size(); ++number) {
    const Wheel& wheel = wheels[number];
    // The handler captures wheel by value, which copies the whole entry. It needs its own copy
    // because the table is gone once offer_steps returns.
    offer_part(wheel.slot,
               {.step = wheel.step,
                .tools = {wheels_[number]},
                .tray = right_,
                .targets = {wheel.target},
                .hint = move_hint(tray, kWheelHint),
                .on_hit = [this, wheel](Tool& part) { fit(part, wheel.seat, wheel.clip, wheel.slot, wheel.next); }});
  }
  offer_tool(Slot::SecondWrench, {.step = Step::Tighten,
                                  .tools = {wrench_},
                                  .tray = right_,
                                  .targets = {big_axle},
                                  .hint = ring_hint(wheels_[1]->thumb, tray, kWheelHint),
                                  .on_pick = [](Tool& wrench) { wrench.thumb->set_z(6); },
                                  .on_hit = [this](Tool& wrench) { tighten_wheel(wrench); }});
}

void ToyCar::start() {
  enter([this] {
    room_.await_tap({.step = Step::EarSpring,
                     .on = {spring_},
                     .hint = tap_hint(Vec2{641.396118f, 482.609436f}),
                     .then = [this] { bounce_spring(); },
                     .unlock_delay = kUnlockDelay});
  });
}

// It boings up straight, and the tray comes for the broken glass.
void ToyCar::bounce_spring() {
  audio::play("P043_screw_rotate.mp3");
  // Three frames of 0.3 s and a wait of 0.1 s make 1 s, the moment when the tray is called in and
  // the burst goes off.
  spring_->run(animate(frames("ear_spring_%dfitqev.png", 1, 3), 0.3), wait(0.1), room_.come(Slot::Glass));
  room_.burst.ToolCompleteParticle({518.14093f, 565.249756f}, burst(0.5f, 1));
}

void ToyCar::take_glass_out() {
  // One tool plays both the broken glass and the new one. Its picture changes 1 s after the slot
  // is sent out and before the glue is called, so Slot::NewGlass can offer glass_ again.
  glass_->thumb->run(spawn(leap_to(kOnTray), scale_to(0.7f, 1)), room_.out(Slot::Glass), wait(1),
                     change_image("glass_2fitqev.png"), room_.come(Slot::Glue));
  room_.burst.ToolCompleteParticle(kGlass, burst(0.5f, 1));
}

// Round the empty frame, and back.
void ToyCar::spread_glue(Tool& glue) {
  constexpr Vec2 kStart{596.97f, 396.527f};
  // Four strokes of 0.25 s go round the frame and a fifth of 1 s closes the loop at kStart, 2 s
  // after the leap. The glue is handed back before the slots change over.
  glue.use->run(leap_to(kStart), move_to({612.221f, 466.246f}, 0.25), move_to({686.298f, 509.82f}, 0.25),
                move_to({766.911f, 490.211f}, 0.25), move_to({788.698f, 424.849f}, 0.25), move_to(kStart, 1),
                hand_back(glue, right_), hand_over(Slot::Glue, Slot::NewGlass));
  for (const Seconds at : {1.0, 2.0}) room_.after(at, sound("PA_Glue.mp3"));
  room_.burst.ToolCompleteParticle({617.163696f, 371.713257f}, burst(0.5f, 3.5));
}

void ToyCar::fit_glass() {
  // Scaling to 1 undoes the 0.7 that take_glass_out gave this same sprite.
  glass_->thumb->run(spawn(leap_to(kGlass), scale_to(1, 1)), take_in(), hand_over(Slot::NewGlass, Slot::Wrench));
  room_.burst.ToolCompleteParticle({617.163696f, 371.713257f}, burst(0.5f, 1));
}

// The old wheel turns loose and drops away, and its tyre after it.
void ToyCar::loosen_wheel(Tool& wrench) {
  ring_->HideRound1();
  wrench.use->run(leap_to({483.676f, 111.115f}), repeat(3, rotate_to(60, 0.5), rotate_to(0, 0.1)),
                  hand_back(wrench, right_), hand_over(Slot::Wrench, Slot::Tyre));
  // The hub waits 1 s and turns for 3 x (0.5 + 0.1) = 1.8 s, so it falls at 2.8 s. The tyre's wait
  // is that same sum and must follow any change to the turns.
  hub_->run(wait(1), three_turns(60), move_by({0, -1000}, 1, Ease::BackIn));
  tyre_->run(wait(2.8), move_by({0, -1000}, 1, Ease::BackIn));
  Screw_Sound(room_);
  room_.burst.ToolCompleteParticle(kAxle, burst(0.5f, 3.2));
}

void ToyCar::fit(Tool& wheel, Vec2 seat, const std::string& clip, Slot slot, Slot next) {
  wheel.use->run(leap_to(seat), sound(clip), take_in(), hand_over(slot, next));
  room_.burst.ToolCompleteParticle(kAxle, burst(0.5f, 1));
}

// As this is the last step, its slot is sent out with no other handed over, and leave() ends the
// repair.
void ToyCar::tighten_wheel(Tool& wrench) {
  ring_->HideRound1();
  // The wrench is raised to 60 during the first second, then pulls to 0 in 0.5 s and swings back
  // in 0.1 s. From 1 s on, its pulls coincide with the hub's turns of -60 below.
  wrench.use->run(spawn(leap_to({490.186f, 115.765f}), rotate_to(60, 1)), rotate_to(0, 0.5), rotate_to(60, 0.1),
                  rotate_to(0, 0.5), rotate_to(60, 0.1), rotate_to(0, 0.5), hand_back(wrench, right_),
                  room_.out(Slot::SecondWrench));
  wheels_[1]->use->run(wait(1), three_turns(-60));
  Screw_Sound(room_);
  room_.burst.ToolCompleteParticle(kAxle, burst(0.5f, 3.2));
  // This point is the car's place in the room, not in the close-up. The burst comes at 5.5 s,
  // after gone_at at 5.2 s, so it falls on the mended car.
  room_.burst.ToolCompleteParticle({481.295288f, 410.625336f}, burst(0.5f, 5.5));
  // The car's end follows on from the wrench's work, so its two praises are heard.
  leave({.flash_at = 4.7,
         .mend = mend("toy_car_small_2fitqev.png"),
         .gone_at = 5.2,
         .finale_at = 4.7,
         .hushes_praise = false});
}

}  // namespace playroom
