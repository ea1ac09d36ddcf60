/*
 * Repairs the cuckoo clock from the left-hand tray. The hammer knocks off a broken piece, a tap on
 * the door opens a close-up of its screws, the screwdriver takes them out, and a new spring is
 * fitted and welded. The handlers pass control along by slots, apart from the tap, which
 * knock_piece_off arms and open_door answers. Several scripts run side by side on different
 * sprites and are kept together only by their waits, so a change to one duration usually means
 * changing others.
 */
#include "rooms/playroom/cuckoo_clock.h"

#include <array>

namespace playroom {
namespace {

constexpr Vec2 kBrokenPiece{563.48f, 415.682f};
// The arm, the broken piece and the new spring share this place, which lets weld_done swap the
// loose spring for a picture of the arm with it fitted.
constexpr Vec2 kSpringPlace{544.836f, 450.369f};
constexpr Vec2 kSpringTarget{566.272f, 423.716f};
constexpr Vec2 kWeld{568.252f, 419.756f};
constexpr Vec2 kLift{0, 40};
// Where the screwdriver stands to turn each screw.
constexpr std::array<Vec2, 4> kScrewdriverAt = {Vec2{477.174f, 534.593f}, Vec2{663.292f, 534.593f},
                                                Vec2{479.154f, 334.615f}, Vec2{663.292f, 338.575f}};

}  // namespace

CuckooClock::CuckooClock(RoomView& room, Sprite* room_clock, const Helpers& helpers)
    : Repair(room, "process_2_backgroundfitqev.png", room_clock, helpers),
      door_plate_(room, "tranperant_Bgfitqev_1.png", {.z = 2}),
      torch_(room, {-897.041f, 160.378f}, {.z = 5}) {
  for (const char* image :
       {"hammer_use_2fitqev.png", "scre_driver_use_2fitqev.png", "2fitqev.png", "open_doorfitqev2.png",
        "close_doorfitqev.png", "spring_3fitqev.png", "clock_2fitqev.png"}) {
    preload_image(image);
  }
  add_sprite("clockfitqev_1.png", {799.679f, 338.326f});
  door_ = add_sprite("clockfitqev_2.png", {738.165f, 432.793f});
  arm_ = add_sprite("clockfitqev_3.png", kSpringPlace);
  broken_piece_ = add_sprite("clockfitqev_4.png", kSpringPlace);

  door_plate_.add_sprite("tranperant_Bgfitqev_2.png", kScreenCentre);
  door_plate_.add_sprite("framefitqev.png", kScreenCentre);
  // The order is top left, top right, bottom left, bottom right, the same as kScrewdriverAt,
  // because take_screws_out uses one index for both.
  screws_ = door_plate_.add_sprites(
      "1fitqev3.png", {{434.566f, 477.034f}, {621.52f, 477.034f}, {434.319f, 278.133f}, {620.22f, 278.133f}});

  const Look on_tray{.z = 5};
  hammer_ = room.add_tool({.thumb = "hammer_thumbfitqev.png",
                           .held_image = "hammer_use_1fitqev.png",
                           .waits_at = {-903.008f, 182.438f},
                           .look = on_tray});
  screwdriver_ = room.add_tool({.thumb = "scre_driver_thumbfitqev.png",
                                .held_image = "scre_driver_use_1fitqev.png",
                                .waits_at = {-889.122f, 180.178f},
                                .look = on_tray});
  spring_ = room.add_tool({.thumb = "spring_2fitqev.png", .waits_at = {-771.96f, 185.052f}, .look = on_tray});

  Sprite* const piece = room.add_hit_proxy(kBrokenPiece, 2);
  Sprite* const first_screw = room.add_hit_proxy({435.595f, 479.154f}, 3);
  Sprite* const spring_place = room.add_hit_proxy(kSpringTarget, 3);
  Sprite* const weld = room.add_hit_proxy(kWeld, 3);
  // This tray is on the left, so the tools wait at negative x and the offers below are told to
  // travel from the left.
  const Place tray{left_, kLift};

  offer_tool(Slot::Hammer,
             {.step = Step::Hammer,
              .tools = {hammer_},
              .tip = Vec2{0, 50},
              .tray = left_,
              .targets = {piece},
              .hint = move_hint(tray, Vec2{636.339f, 381.918f}),
              .on_hit = [this](Tool& hammer) { knock_piece_off(hammer); }},
             kFromLeft);
  // The first screw is the only target: one hit there sets off the script that takes out all four.
  offer_tool(Slot::Screwdriver,
             {.step = Step::Screws,
              .tools = {screwdriver_},
              .tip = Vec2{-30, -50},
              .tray = left_,
              .targets = {first_screw},
              .hint = ring_hint(screws_[0], tray, Vec2{489.053f, 437.575f}),
              .on_hit = [this](Tool& screwdriver) { take_screws_out(screwdriver); }},
             kFromLeft);
  offer_part(Slot::Spring,
             {.step = Step::Spring,
              .tools = {spring_},
              .tray = left_,
              .targets = {spring_place},
              .hint = move_hint(tray, Vec2{636.339f, 381.918f}),
              .on_hit = [this](Tool& spring) { fit_spring(spring); }},
             kFromLeft);
  // No sprite is given to fade, unlike the colour board's sponge; the rub over the proxy only
  // decides when the weld is done.
  OpacityRubOptions welding = rub_over(weld);
  offer_tool(Slot::Torch,
             rubbing(std::move(welding), torch_.welding({.step = Step::Weld,
                                                         .tray = left_,
                                                         .hint = move_hint(tray, Vec2{673.191f, 356.397f}),
                                                         .on_hit = [this](Tool& torch) { weld_done(torch); }})),
             kFromLeft);
}

void CuckooClock::start() { enter(room_.come(Slot::Hammer)); }

// Three blows, and the broken piece spins down out of sight. The door can be tapped once the hammer is away.
void CuckooClock::knock_piece_off(Tool& hammer) {
  hammer.use->run(leap_to({581.25f, 326.829f}), hammer_blows("HS_Hammer.mp3"), hand_back(hammer, left_),
                  room_.out(Slot::Hammer));
  // The piece holds still for 4 s while the hammer flies and strikes, then takes 1 s to drop by
  // 700.
  broken_piece_->run(wait(4), spawn(rotate_by(-360, 1), move_by({0, -700}, 1)));
  room_.burst.ToolCompleteParticle(kScreenCentre, burst(0.5f, 4.2));
  // The tap is set up at once but unlocked after 6.2 s, when the piece, gone at 5 s, is out of the
  // way. The hint is timed just before that.
  room_.await_tap({.step = Step::Door,
                   .on = {door_},
                   .hint = tap_hint(Vec2{842.476f, 442.337f}),
                   .then = [this] { open_door(); },
                   .hint_delay = 6,
                   .unlock_delay = 6.2});
}

// A closer look at the door shows the four screws that hold it.
void CuckooClock::open_door() {
  door_plate_.flash_open();
  room_.background->run(wait(1), room_.come(Slot::Screwdriver));
}

void CuckooClock::take_screws_out(Tool& screwdriver) {
  // Clears the ring that the hint may have left around the first screw.
  ring_->HideRound1();
  std::vector<Action> script;
  for (std::size_t screw = 0; screw < screws_.size(); ++screw) {
    // The turning sound is scheduled apart from this script: it starts after 0.5 s, the length of
    // the first jump, and repeats every 1.5 s. A longer jump would put it out of step.
    script.push_back(jump_to(kScrewdriverAt[screw], 0.5, {.height = 100}));
    script.push_back(turn_screwdriver());
    // The script belongs to the screwdriver, so the screw's change is wrapped to act on the screw.
    // That keeps it in its turn, after this screw has been worked and before the next jump.
    script.push_back(with_node_of(screws_[screw], change_image("2fitqev.png")));
  }
  script.push_back(hand_back(screwdriver, left_));
  script.push_back(hand_over(Slot::Screwdriver, Slot::Spring));
  screwdriver.use->run(sequence(std::move(script)));

  // One turn a screw.
  room_.schedule("Screw_Sound", 1.5, [] { audio::play("P043_screw_rotate.mp3"); }, {.repeats = 3, .delay = 0.5});
  // The door behind the close-up is switched to its open picture as the plate shuts, so the player
  // comes back to an open door.
  door_plate_.flash_shut(8, with_node_of(door_, change_image("open_doorfitqev2.png")));
  room_.burst.ToolCompleteParticle(kScreenCentre, burst(1, 6.2));
  room_.burst.ToolCompleteParticle({737.67981f, 446.465454f}, burst(0.5f, 9.2));
}

void CuckooClock::fit_spring(Tool& spring) {
  // The spring isn't hidden on landing: it stays in view through the welding, until weld_done
  // replaces it.
  spring.use->run(leap_to(kSpringPlace), sound("button_touch_Wood.mp3"), hand_over(Slot::Spring, Slot::Torch));
  room_.burst.ToolCompleteParticle({566.272f, 421.736f}, burst(0.5f, 1));
}

// The cuckoo pops out three times, and calls.
void CuckooClock::weld_done(Tool& torch) {
  // The loose spring goes and the arm takes the picture that includes it, both at once, so neither
  // a gap nor two springs can be seen.
  spring_->use->set_visible(false);
  arm_->set_image("spring_3fitqev.png");
  room_.burst.ToolCompleteParticle({685.059f, 345.591f}, burst(1, 0.5));
  room_.burst.ToolCompleteParticle(room_sprite_->position(), burst(0.5f, 7));
  // The torch is put out after it is back on the tray and before the tray leaves.
  torch.use->run(
      hand_back(torch, left_), [this] { torch_.put_out(); }, room_.out(Slot::Torch));

  // The door and the cuckoo have separate scripts with the same waits, so they stay in step. After
  // 2 s they change every 0.7 s, at 2, 2.7, 3.4, 4.1, 4.8 and 5.5.
  std::vector<Action> door{wait(2)};
  std::vector<Action> cuckoo{wait(2)};
  for (int time = 0; time < 6; ++time) {
    if (time > 0) {
      door.push_back(wait(0.7));
      cuckoo.push_back(wait(0.7));
    }
    // Odd turns open: shut at 2, open at 2.7, and so on, which gives three openings. The last, at
    // 5.5 s, leaves the door open and the cuckoo out.
    const bool open = time % 2 == 1;
    door.push_back(change_image(open ? "open_doorfitqev2.png" : "close_doorfitqev.png"));
    cuckoo.push_back(open ? show() : hide());
  }
  door_->run(sequence(std::move(door)));
  arm_->run(sequence(std::move(cuckoo)));
  // The first call and two repeats make three, one for each opening.
  room_.schedule("Cuckoo_Sound", 1.5, [] { audio::play("cuckoo_clock.mp3"); }, {.repeats = 2, .delay = 2});
  // The flash at 6 s comes half a second after the last opening, so that one is still seen. Longer
  // waits above would need a later flash.
  leave({.flash_at = 6, .mend = mend("clock_2fitqev.png"), .finale_at = 8.2});
}

}  // namespace playroom
