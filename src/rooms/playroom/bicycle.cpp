/*
 * Mends the bicycle in three stages: the cracks, the lamp and the bell. The constructor lays out
 * the frame, the two close-ups and the handler for each drag. After start, the work moves on
 * through slots that come, go or are handed over, and through taps on the lamp and the bell that
 * open their close-ups. The room's StepCounter is shared: it counts sealed cracks in seal and
 * fitted parts in fit_lamp_part, so it must be 0 before either begins. Much is matched by index,
 * so lists that describe the same parts must keep the same order.
 */
#include "rooms/playroom/bicycle.h"

namespace playroom {
namespace {

// An old lamp part comes to rest here. The new ones wait 1000 to the right at the same height, at
// x 1911.596.
constexpr Vec2 kOnTray{911.596f, 157.677f};
constexpr Vec2 kTrayTarget{907.238f, 164.213f};
constexpr Vec2 kBellScrew{432.995f, 372.03f};
constexpr Vec2 kWorksPlace{474.651f, 290.277f};
constexpr Vec2 kHint{30, 0};
// Where each old lamp part sat, and so where its new one goes: right, left, cover.
const std::vector<Vec2> kLampSlots = {{607.204f, 291.712f}, {443.694f, 274.224f}, {517.247f, 369.013f}};

}  // namespace

Bicycle::Bicycle(RoomView& room, Sprite* room_bicycle, const Helpers& helpers)
    : Repair(room, "process_4_backgroundfitqev.png", room_bicycle, helpers),
      lamp_close_up_(room, "tranperant_Bgfitqev_1.png", {.z = 2}),
      bell_close_up_(room, "tranperant_Bgfitqev_1.png", {.z = 2}) {
  // These pictures are swapped in later, such as the two for the renewed bell works and the mended
  // bicycle, so they are loaded ahead.
  for (const char* image : {"scre_driver_use_2fitqev.png", "1fitqev.png", "2fitqev2.png", "buy_sycalfitqev.png"}) {
    preload_image(image);
  }
  add_sprite("buysycalefitqev.png", {468.425f, 374.741f});
  bell_ = add_sprite("bellpvqevv.png", {412.333f, 586.383f});
  lamp_ = add_sprite("small_lightfitqev.png", {637.073f, 468.955f});
  // Cracks and patches are made from this one list, so a crack and its patch share an index and a
  // place; seal relies on that.
  const std::vector<Vec2> cracks = {
      {536.096f, 416.471f}, {392.103f, 460.776f}, {516.159f, 217.097f}, {385.458f, 283.555f}};
  cracks_ = add_sprites("creck_%dfitqev.png", cracks);
  patches_ = add_sprites("0%dpvqevv.png", cracks, {.opacity = 0});

  lamp_close_up_.add_sprite("tranperant_Bgfitqev_2.png", kScreenCentre);
  lamp_close_up_.add_sprite("tranperant_Bgfitqev_3.png", {512, 378.789f});
  // The player takes them out last to first; the glass cover lies over the other two.
  old_parts_ = room.add_pieces(lamp_close_up_.add_sprites("1fitqev2_%d.png", kLampSlots));
  bell_close_up_.add_sprite("tranperant_Bgfitqev_2.png", kScreenCentre);
  // Later code picks these by index: 1 and 2 get new pictures in fit_bell_works, 3 is the dome and
  // 4 the screw. A change of order here must be followed there.
  bell_parts_ = bell_close_up_.add_sprites(
      "horn_2fitqev_%d.png", {kScreenCentre, {423.811f, 280.991f}, {522.744f, 315.615f}, kScreenCentre, kBellScrew});

  tube_ = room.add_tool({.thumb = "fix_tube_thumbfitqev.png",
                         .held_image = "fix_tube_usefitqev.png",
                         .waits_at = {1917.087f, 169.349f},
                         .look = {.z = 5}});
  // Numbers 1 to 3 are the right bulb, the left bulb and the cover, the order of kLampSlots, so a
  // part's index is also the index of its slot.
  for (int number = 1; number <= 3; ++number) {
    // The big cover is drawn big, and waits small.
    new_parts_.push_back(room.add_tool({.thumb = numbered("L_2fitqev_%d.png", number),
                                        .waits_at = {1911.596f, 157.677f},
                                        .look = {.z = 5, .scale = number == 3 ? 0.3f : 0.7f}}));
  }
  screwdriver_ = room.add_tool({.thumb = "screw_driver_thumbfitqev.png",
                                .held_image = "scre_driver_use_1fitqev.png",
                                .waits_at = {1913.701f, 169.644f},
                                .look = {.z = 5}});
  works_ = room.add_tool({.thumb = "thumb_1fitqev.png", .waits_at = {1919.061f, 172.193f}, .look = {.z = 5}});

  const Place tray{right_, kHint};
  // One offer serves all four cracks: the handler is told which one was hit, and seal arms the
  // drag again until the fourth is done.
  offer_tool(Slot::Tube, {.step = Step::Tube,
                          .tools = {tube_},
                          .tip = Vec2{-90, -90},
                          .tray = right_,
                          .targets = cracks_,
                          .done_tag = kDone,
                          .hint =
                              [this, hand = move_hint(tray, Vec2{602.887f, 368.074f})] {
                                // The arrow takes the crack's index, which is how seal hides the
                                // right one. It stands 60 above the crack.
                                for (std::size_t crack = 0; crack < cracks_.size(); ++crack) {
                                  room_.arrows.ArrowIndication(crack, cracks_[crack]->position() + Vec2{0, 60});
                                }
                                hand();
                              },
                          .on_hit = [this](Tool& tube, std::size_t crack) { seal(tube, crack); },
                          .retry_hint = no_hint});

  Sprite* const tray_target = room.add_hit_proxy(kTrayTarget, 2);
  // Last in, first out: the cover, the left bulb, the right bulb.
  struct OldPart {
    Slot slot;
    Step step;
    float scale_on_tray;
    // The slot that take_out brings in once this part is away. The last row names the first new
    // part, which joins the two halves of the lamp's repair.
    Slot next;
  };
  const OldPart old_parts[] = {{Slot::OldLampCover, Step::OldLampCover, 0.3f, Slot::OldLampLeft},
                               {Slot::OldLampLeft, Step::OldLampLeft, 0.7f, Slot::OldLampRight},
                               {Slot::OldLampRight, Step::OldLampRight, 0.7f, Slot::NewLampRight}};
  for (std::size_t turn = 0; turn < old_parts_.size(); ++turn) {
    // The hit handler captures this row by value, because the table is gone when the constructor
    // returns and the drop comes much later.
    const OldPart& old = old_parts[turn];
    // Counts back from the end: with three parts, turn 0 takes index 2, the cover, then turn 1
    // takes index 1 and turn 2 takes index 0.
    Tool* const part = old_parts_[old_parts_.size() - 1 - turn];
    // The tray comes in empty, as the part is still in the lamp, but the two go out together.
    add_slot(old.slot, {.comes = {right_}, .goes = {right_, part->thumb}},
             {.step = old.step,
              .tools = {part},
              .targets = {tray_target},
              .hint = move_hint({part->thumb, kHint}, tray),
              // Over the tray, and over everything else too.
              .on_pick = [](Tool& piece) { piece.thumb->set_global_z(2); },
              .on_hit = [this, old](Tool& piece) { take_out(piece, old.scale_on_tray, old.slot, old.next); }});
  }
  // These slots, the hints below, new_parts_ and kLampSlots are read with the same number, and
  // fit_lamp_part repeats this order in a list of its own.
  const Slot new_slots[] = {Slot::NewLampRight, Slot::NewLampLeft, Slot::NewLampCover};
  const Place new_hints[] = {Vec2{654.009399f, 283.648987f}, Vec2{492.80957f, 257.024902f},
                             Vec2{575.712341f, 399.361298f}};
  for (std::size_t number = 0; number < 3; ++number) {
    offer_part(new_slots[number], {.step = Step::NewLamp,
                                   .tools = {new_parts_[number]},
                                   .tray = right_,
                                   .targets = {room.add_hit_proxy(kLampSlots[number], 2)},
                                   .hint = move_hint(number == 2 ? Place{right_, {30, 20}} : tray, new_hints[number]),
                                   .on_hit = [this](Tool& part) { fit_lamp_part(part); }});
  }

  Sprite* const bell_screw = room.add_hit_proxy(kBellScrew, 2);
  // The screwdriver is used twice on the same screw, and the two drags differ only in step and
  // handler. The locals are captured by reference, so this must not be called after the
  // constructor ends.
  const auto bell_screwdriver = [&](Step step, Handler<Tool&> on_hit) {
    return Drag{.step = step,
                .tools = {screwdriver_},
                .tip = Vec2{-30, -50},
                .tray = right_,
                .targets = {bell_screw},
                .hint = ring_hint(bell_parts_[4], tray, Place{bell_parts_[4], kHint}),
                .on_hit = std::move(on_hit)};
  };
  offer_tool(Slot::BellScrewdriver,
             bell_screwdriver(Step::Unscrew, [this](Tool& screwdriver) { unscrew(screwdriver); }));
  offer_part(Slot::BellWorks, {.step = Step::BellWorks,
                               .tools = {works_},
                               .tray = right_,
                               .targets = {room.add_hit_proxy(kWorksPlace, 2)},
                               .hint = move_hint(tray, Vec2{543.027f, 235.197f}),
                               .on_hit = [this](Tool& works) { fit_bell_works(works); }});
  offer_tool(Slot::SecondBellScrewdriver,
             bell_screwdriver(Step::Screw, [this](Tool& screwdriver) { screw_shut(screwdriver); }));
}

void Bicycle::start() {
  // seal counts up from here, so a count left over from earlier would make the wrong crack the
  // last.
  room_.StepCounter = 0;
  enter(room_.come(Slot::Tube));
}

// Paste goes over the crack, and both fade into a smooth frame.
void Bicycle::seal(Tool& tube, std::size_t crack) {
  Sprite* const patch = patches_[crack];
  Sprite* const gap = cracks_[crack];
  // The count goes up before the test: the third crack makes it 3 and the drag is armed again, the
  // fourth makes it 4 and ends the stage.
  const bool last = ++room_.StepCounter == 4;
  room_.arrows.HideArrow(crack);
  // Runs at the very end of the tube's script, so the next crack can't be sealed while this one is
  // still fading. After the last crack there is nothing to arm, and the action is empty.
  const Action next = last ? Action() : Action([this] {
    room_.await_again(no_hint);
    room_.lock_for(0.2);
  });
  tube.use->run(leap_to(gap->position() + Vec2{120.455f, 112.417f}), sound("squeeze_cream.mp3"),
                with_node_of(patch, fade_in(1)), wait(1), with_node_of(patch, fade_out(1)),
                with_node_of(gap, fade_out(1)), hand_back(tube, right_), next);
  room_.burst.ToolCompleteParticle(gap->position(), burst(0.5f, 3));
  if (!last) return;

  // Parks the counter beyond the four counts: another increment would give 6, not 4, so this
  // ending can't start again. open_lamp sets it back to 0.
  room_.StepCounter = 5;
  room_.arrows.HideAllArrow();
  // The background carries this script, so it runs beside the tube's own. The tray leaves first,
  // and only then can the lamp be tapped.
  room_.background->run(wait(3.2), room_.out(Slot::Tube), [this] {
    room_.await_tap({.step = Step::Lamp,
                     .on = {lamp_},
                     .hint = tap_hint(Vec2{724.291f, 424.674f}),
                     .then = [this] { open_lamp(); },
                     .hint_delay = 1});
  });
}

void Bicycle::open_lamp() {
  lamp_close_up_.flash_open();
  // The counter is cleared before the first old part can be dragged. take_out leaves it alone, so
  // it is still 0 when the first new part is fitted.
  room_.background->run(
      wait(0.2), [this] { room_.StepCounter = 0; }, room_.come(Slot::OldLampCover));
}

void Bicycle::take_out(Tool& old_part, float scale, Slot slot, Slot next) {
  // The part shrinks to its tray size within 1 s, and the change of slots waits for it to land, so
  // the tray doesn't leave without it.
  old_part.thumb->run(spawn(leap_to(kOnTray), scale_to(scale, 1)), hand_over(slot, next));
  room_.burst.ToolCompleteParticle(kTrayTarget, burst(0.5f, 1));
}

// Each new part goes where its old one was; after the third the lamp shines on the bicycle.
void Bicycle::fit_lamp_part(Tool& part) {
  // The old value is kept as the index, so the three drops give 0, 1 and 2, and the counter ends
  // at 3.
  const std::size_t number = room_.StepCounter++;
  part.use->set_opacity(kUsed);
  const Slot slots[] = {Slot::NewLampRight, Slot::NewLampLeft, Slot::NewLampCover};
  // After part 0 comes slot 1, and after part 1 comes slot 2. The third has no successor, and the
  // test also keeps the index from running past the list.
  const Action next = number < 2 ? sequence(wait(1), room_.come(slots[number + 1])) : Action();
  part.use->run(spawn(leap_to(kLampSlots[number]), scale_to(1, 1)), room_.out(slots[number]), next);
  room_.burst.ToolCompleteParticle(part.use->position(), burst(0.5f, 1));
  if (number < 2) return;

  room_.StepCounter = 5;
  // The new parts were added to the room and not to the close-up, so shutting it doesn't take them
  // along. They are moved off to the right as it shuts, together with the old lamp on the bicycle.
  const Action lamp_away = [this] {
    Nodes{new_parts_[0]->thumb, new_parts_[1]->thumb, new_parts_[2]->thumb, lamp_}.run(move_by({1000, 0}, 0.01));
  };
  lamp_close_up_.flash_shut(3.2, lamp_away);
  // The bell waits until 1 s after the close-up starts to shut at 3.2 s.
  room_.background->run(wait(4.2), [this] {
    room_.await_tap({.step = Step::Bell, .on = {bell_}, .hint = tap_hint(Place{bell_, {65, -35}}), .then = [this] {
                       open_bell();
                     }});
  });
  room_.burst.ToolCompleteParticle({638.657043f, 473.089539f}, burst(0.5f, 4.2));
}

void Bicycle::open_bell() {
  bell_close_up_.flash_open();
  room_.background->run(
      wait(0.2), [this] { room_.StepCounter = 0; }, room_.come(Slot::BellScrewdriver));
}

// The screw comes out, and the dome slides off to show the worn works.
void Bicycle::unscrew(Tool& screwdriver) {
  Sprite* const dome = bell_parts_[3];
  Sprite* const screw = bell_parts_[4];
  // Both go exactly 1000 to the left. fit_bell_works brings them back by the same amount, so the
  // two distances must stay equal.
  const Action slide_off = [dome, screw] {
    dome->run(sound("MacroTool_Come.mp3"), move_by({-1000, 0}, 1, Ease::BackInOut));
    screw->run(move_by({-1000, 0}, 1, Ease::BackInOut));
  };
  // The hint may have left its ring around the screw, so it is put away as the work starts.
  ring_->HideRound1();
  screwdriver.use->run(hop_to({461.133f, 427.391f}), with_node_of(screw, rotate_by(-360, 1)), turn_screwdriver(),
                       slide_off, hand_back(screwdriver, right_), hand_over(Slot::BellScrewdriver, Slot::BellWorks));
  room_.after(1, sound("P043_screw_rotate.mp3"));
  room_.burst.ToolCompleteParticle(kScreenCentre, burst(1, 3));
}

void Bicycle::fit_bell_works(Tool& works) {
  // Runs once the carried works are hidden: parts 1 and 2 take their new pictures in its stead,
  // and then the dome and screw slide back over them.
  const Action renew = [this] {
    bell_parts_[1]->set_image("1fitqev.png");
    bell_parts_[2]->set_image("2fitqev2.png");
    bell_parts_[3]->run(sound("MacroTool_Come.mp3"), move_by({1000, 0}, 1, Ease::BackInOut));
    bell_parts_[4]->run(move_by({1000, 0}, 1, Ease::BackInOut));
  };
  works.use->run(spawn(leap_to({478.419f, 303.246f}), scale_to(1, 1)), hide(), renew,
                 hand_over(Slot::BellWorks, Slot::SecondBellScrewdriver));
  room_.burst.ToolCompleteParticle({478.419f, 303.246f}, burst(0.5f, 1));
}

// The dome is screwed back on, and the bicycle is whole.
void Bicycle::screw_shut(Tool& screwdriver) {
  ring_->HideRound1();
  // The screw turns the opposite way from unscrew, by 360 and not -360.
  screwdriver.use->run(hop_to({461.133f, 427.391f}), with_node_of(bell_parts_[4], rotate_by(360, 1)),
                       turn_screwdriver(), hand_back(screwdriver, right_), room_.out(Slot::SecondBellScrewdriver));
  room_.after(1, sound("P043_screw_rotate.mp3"));
  room_.burst.ToolCompleteParticle(kScreenCentre, burst(1, 3));
  room_.burst.ToolCompleteParticle(bell_->position(), burst(0.5f, 5));
  room_.burst.ToolCompleteParticle({138.169815f, 157.696609f}, burst(0.5f, 6));
  // The times from here on interlock: the first flash at 4 s, the close-up shut at 4.4, the second
  // flash at 5, the repair gone and the bicycle mended at 5.4, and the finale at 6.2. Move one and
  // the others must follow.
  bell_close_up_.close(4.4);
  // A second flash, as the close-up goes; the bicycle in the room is mended as it turns white.
  room_.flash.FlashScreen(5);
  leave({.flash_at = 4, .gone_at = 5.4, .as_it_goes = mend("buy_sycalfitqev.png"), .finale_at = 6.2});
}

}  // namespace playroom
