/*
 * Plays the TV's part of the room as a chain of nine touches, from carrying the meter over to
 * tapping the screen. The constructor places the sprites and registers a handler for each Come and
 * Out that it uses. A Come handler arms one touch, the touch plays its effect and schedules the
 * next Come or Out, and an Out handler clears things away before the next Come, until Out::Tv
 * finishes the area. The waits are plain seconds that have to outlast the animations they follow.
 * Wires and cells are matched by index across several lists, and the cells are counted in
 * room_.StepCounter.
 */
#include "rooms/livingroom/tv.h"

namespace livingroom {
namespace {

// The meter is created kSlide short of this point, so the slide in bring_meter ends here.
constexpr Vec2 kMeterRest{60, 80};
// The arrow that the meter is carried to, and where it then stands.
constexpr Vec2 kMeterTarget{474, 167};
// To the left of the arrow and a little below it: 102 across and 37 down.
constexpr Vec2 kMeterPlace{372, 130};
// The cover jumps from kCoverOn to here and later back. kCoverOn is also where the constructor
// puts it, so it ends exactly where it began.
constexpr Vec2 kCoverOff{729, 223};
constexpr Vec2 kCoverOn{508, 239};
// Added to the cover's current position when the hint is shown, so one offset serves both on the
// remote and beside it.
constexpr Vec2 kCoverHint{20, -30};
constexpr Vec2 kCellLift{0, 30};

// The picture shown at first, the one that replaces it after the weld, its place in the pop-up,
// and the colour given to the sparks while this wire is worked on.
struct Wire {
  std::string cut;
  std::string joined;
  Vec2 at;
  Color spark;
};

// The red wire's names run the other way round from the rest.
const std::array<Wire, 4> kWires{{
    {"LRL_red_full.png", "LRL_red_half.png", {513, 431}, {255, 0, 0}},
    {"LRL_green_half.png", "LRL_green_full.png", {515, 413}, {0, 255, 0}},
    {"LRL_yellow_half.png", "LRL_yellow_full.png", {518, 345}, {255, 255, 0}},
    {"LRL_blue_half.png", "LRL_blue_full.png", {512, 404}, {107, 212, 210}},
}};
// An index into kWires, so it has to change if the rows are reordered.
constexpr std::size_t kBlue = 3;

// Pair k belongs to kWires[k]: red, green, yellow, blue. The index that the welding hands to its
// callbacks is used on kWires and wires_, so all three must keep the same order, or the wrong wire
// would be tinted and joined.
std::vector<EndPairs::Ends> wire_ends() {
  return {{Vec2{317, 488}, Vec2{681, 331}},
          {Vec2{373, 427}, Vec2{654, 440}},
          {Vec2{347, 361}, Vec2{678, 387}},
          {Vec2{330, 294}, Vec2{707, 499}}};
}

}  // namespace

Tv::Tv(RoomView& room, Props& props)
    : Area(room, props, "LRL_tv_bg.png"),
      wire_pop_up_(room, "LRL_popup.png"),
      welding_(room, props, wire_ends(), 1.5),
      remote_pop_up_(room, "LRL_popup_2.png") {
  // The same picture as wire_box_, 24 further left and 41 higher. The two change places when the
  // wire pop-up closes.
  joined_wire_ = add_sprite("LRL_wire_up.png", {585, 235}, {.visible = false});
  add_sprite("LRL_tv.png", {417, 388});
  // Lies exactly over the TV but fully transparent until switch_on fades it in.
  picture_ = add_sprite("LRL_ani_3.png", {417, 388}, {.opacity = 0});
  wire_box_ = add_sprite("LRL_wire_up.png", {609, 194});
  remote_ = add_sprite("LRL_remot.png", {885, 159});
  remote_in_hand_ = add_sprite("LRL_remot_use.png", {428, 103}, {.visible = false});
  // Starts at 0.8 of its size; place_meter brings it to 1 when it lands.
  meter_ = room.add_tool(
      {.piece = add_sprite("LRL_meter_use.png", kMeterRest - kSlide, {.scale = 0.8f}), .home = kMeterRest});
  // The button and the reading are children of the meter's sprite, so their positions are in its
  // own space and they travel, grow and leave with it.
  meter_button_ = meter_->thumb->add_sprite("LRL_btn_1.png", {151, 237}, {.scale = 0.8f});
  meter_reading_ = meter_->thumb->add_sprite("LRL_2.png", {150, 355}, {.scale = 0.8f, .opacity = 0});
  // Filled in the order of kWires, which lets join use one index for both.
  for (const Wire& wire : kWires) wires_.push_back(wire_pop_up_.add_sprite(wire.cut, wire.at));
  wire_pop_up_.add_sprite("LRL_wirebox_wire_mask.png", kScreenCentre);
  remote_pop_up_.add_sprite("LRL_remot_Use_Popup.png", {512, 376});
  cells_in_remote_ = remote_pop_up_.add_sprites("LRL_cell_%d.png", {{530, 245}, {485, 244}}, {.visible = false});
  cover_ = remote_pop_up_.add_sprite("LRL_cover.png", kCoverOn);
  // The size is read before the push, so the first cell gets picture 1 and index 0, and the second
  // picture 2 and index 1.
  for (const Vec2 at : {Vec2{136, 186}, Vec2{185, 184}}) {
    cells_.push_back(room.add_tool({.thumb = numbered("LRL_cell_%d.png", static_cast<int>(cells_.size()) + 1),
                                    .use = numbered("LRL_cell_%d.png", static_cast<int>(cells_.size()) + 1),
                                    .waits_at = at - kSlide,
                                    .look = {.z = 9},
                                    .use_look = {.z = 10},
                                    .index = cells_.size()}));
  }
  // An area for taps instead of a picture. It is moved to its final place before the last step
  // uses it.
  screen_ = room.add_hit_proxy({384, 305}, 2);
  screen_->set_z(100);

  on_come(Come::Meter, [this](Seconds delay) { bring_meter(delay); });
  on_come(Come::MeterButton, [this](Seconds delay) { await_meter_button(delay); });
  room.on_out(Out::Meter, [this](Seconds delay) {
    take({meter_->thumb}, kSlide, delay);
    room_.ToolCome(Come::WireBox, delay + 1.3);
  });
  on_come(Come::WireBox, [this](Seconds delay) {
    await_opening(Step::WireBox, wire_box_, {538, 82}, wire_pop_up_, Come::Wires, delay);
  });
  on_come(Come::Wires, [this](Seconds delay) { await_wires(delay); });
  // The swap does not wait for the delay, so the joined wire is already in place behind the pop-up
  // when that goes down.
  room.on_out(Out::WirePopUp, [this](Seconds delay) {
    joined_wire_->set_visible(true);
    wire_box_->set_visible(false);
    wire_pop_up_.pop_down(delay);
    room_.ToolCome(Come::Remote, delay + 2);
  });
  on_come(Come::Remote, [this](Seconds delay) {
    await_opening(Step::Remote, remote_, {855, 136}, remote_pop_up_, Come::CoverOff, delay);
  });
  // Taking the cover off and putting it back share await_cover. They differ in the step, the
  // landing point and what follows: the cells after 1.3 seconds, or the closing of the pop-up
  // after 2.
  on_come(Come::CoverOff, [this](Seconds delay) {
    await_cover(Step::CoverOff, delay, kCoverOff, [this] { room_.ToolCome(Come::Cells, 1.3); });
  });
  on_come(Come::Cells, [this](Seconds delay) { bring_cells(delay); });
  room.on_out(Out::Cells, [this](Seconds delay) {
    take({props_.tray, cells_[0]->thumb, cells_[1]->thumb}, kSlide, delay);
    room_.ToolCome(Come::CoverBack, delay + 1.3);
  });
  on_come(Come::CoverBack, [this](Seconds delay) {
    await_cover(Step::CoverBack, delay, kCoverOn, [this] { room_.ToolOut(Out::RemotePopUp, 2); });
  });
  // As with the wires, the remote on show changes before the pop-up goes down. The tap area moves
  // at the same time, ready for Step::Screen.
  room.on_out(Out::RemotePopUp, [this](Seconds delay) {
    remote_->set_visible(false);
    remote_in_hand_->set_visible(true);
    screen_->set_position({474, 258});
    remote_pop_up_.pop_down(delay);
    room_.ToolCome(Come::Screen, delay + 2);
  });
  on_come(Come::Screen, [this](Seconds delay) { await_screen(delay); });
  room.on_out(Out::Tv, [this](Seconds delay) { finish(delay); });
}

// Slides the meter in and lets it be dragged a second later. The target is the arrow itself, so
// on_pick has to put the arrow at kMeterTarget before a hit there can count.
void Tv::bring_meter(Seconds delay) {
  bring({meter_->thumb}, kSlide, delay);
  room_.await_drag({.step = Step::Meter,
                    .tools = {meter_},
                    .lift = {0, 30},
                    .targets = {room_.arrows[0]},
                    .hint =
                        [this] {
                          room_.hand.OneWayHandMove(meter_->position() + Vec2{30, 0}, {505, 108});
                        },
                    .on_pick = [this] { room_.arrows.ArrowIndication(0, kMeterTarget); },
                    .on_hit = [this](Tool& meter) { place_meter(meter); },
                    .hint_delay = delay + 1,
                    .unlock_delay = delay + 1,
                    .tool_return = meter_return()});
}

// It hops down before the TV, and grows to its full size.
void Tv::place_meter(Tool& meter) {
  meter.placed = true;
  room_.arrows.HideArrow(0);
  // Landing and growing run together. The growth takes half a second, the burst waits as long, and
  // the button step comes at 0.8, after both.
  meter.thumb->run(spawn(land(kMeterPlace, 100), scale_to(1, 0.5)));
  room_.burst.ToolCompleteParticle(kMeterPlace, {.delay = 0.5});
  room_.ToolCome(Come::MeterButton, 0.8);
}

// The button turns for 0.5 seconds, then the reading fades in until 1.3, when the burst comes. The
// meter is sent away at 2.2, which leaves the reading in view for 0.9 seconds.
void Tv::await_meter_button(Seconds delay) {
  const auto press = [this] {
    meter_button_->run(rotate_to(90, 0.5), sound("machine_button.mp3"));
    meter_reading_->run(wait(0.5), fade_in(0.8));
    room_.burst.ToolCompleteParticle(meter_->thumb->position(), {.delay = 1.3});
    room_.ToolOut(Out::Meter, 2.2);
  };
  room_.await_tap({.step = Step::MeterButton,
                   .on = {meter_button_},
                   .hint =
                       [this] {
                         room_.hand.HandTapEffect({452, 103});
                       },
                   .then = press,
                   .hint_delay = delay,
                   .unlock_delay = delay,
                   .sound = "6_steam_select.mp3"});
}

// A silent tap on something opens its pop-up, and the next step comes.
void Tv::await_opening(Step step, Sprite* target, Vec2 hint, PopUp& pop_up, Come next, Seconds delay) {
  // The pop-up is held by reference until the tap, so it has to be one that lives as long as the
  // area, such as the two members passed here.
  const auto open = [this, &pop_up, next] {
    pop_up.pop_up();
    room_.ToolCome(next, 1.5);
  };
  room_.await_tap({.step = step,
                   .on = {target},
                   .hint = [this, hint] { room_.hand.HandTapEffect(hint); },
                   .then = open,
                   .hint_delay = delay,
                   .unlock_delay = delay,
                   .sound = ""});
}

// The welding runs the dragging and the order of the wires; this method supplies what is
// particular to the cable box: the spark colour for the wire being marked, and what happens when
// one is joined.
void Tv::await_wires(Seconds delay) {
  const auto tint = [this](std::size_t wire) { props_.spark->set_colors(kWires[wire].spark, kWires[wire].spark); };
  welding_.await({.step = Step::Wires,
                  .delay = delay,
                  .pop_up = &wire_pop_up_,
                  .marker_scale = 1.5,
                  .on_mark = tint,
                  .on_join = [this](std::size_t wire, bool last) { join(wire, last); }});
}

// Every join bursts over the red wire.
void Tv::join(std::size_t wire, bool last) {
  ++room_.StepCounter;
  wires_[wire]->set_image(kWires[wire].joined);
  room_.burst.ToolCompleteParticle(kWires[0].at);
  // The welding says which join is the last, so the wires may be done in another order. If blue
  // comes last the pop-up stays for 1.5 seconds, otherwise for 1.
  if (last) room_.ToolOut(Out::WirePopUp, wire == kBlue ? 1.5 : 1);
}

// The follow-up runs at the tap, not at the landing. It must therefore bring its own delay, longer
// than the one-second jump, as both callers do.
void Tv::await_cover(Step step, Seconds delay, Vec2 to, const std::function<void()>& then) {
  // Copies `then` and `to`, since the parameters are gone by the time of the tap.
  const auto jump = [this, to, then] {
    // Two separate runs, so the squash plays during the jump instead of holding it up.
    cover_->run(squash_pulse());
    cover_->run(jump_to(to, 1, {.height = 150}));
    room_.burst.ToolCompleteParticle(to, {.delay = 1});
    then();
  };
  room_.await_tap({.step = step,
                   .on = {cover_},
                   .hint = [this] { room_.hand.HandTapEffect(cover_->position() + kCoverHint); },
                   .then = jump,
                   .hint_delay = delay,
                   .unlock_delay = delay,
                   .sound = "jumping.mp3"});
}

// The cells slide in on the tray and are dragged in either order. The slot that was hit, not the
// cell's own index, tells insert_cell which sprite to show.
void Tv::bring_cells(Seconds delay) {
  bring({props_.tray, cells_[0]->thumb, cells_[1]->thumb}, kSlide, delay);
  room_.await_drag(
      {.step = Step::Cells,
       .tools = cells_,
       .lift = kCellLift,
       .targets = cells_in_remote_,
       .paired = true,
       .hint =
           [this] {
             room_.hand.OneWayHandMove(cells_[0]->position() + Vec2{30, 0}, cells_in_remote_[0]->position() + kPointAt);
           },
       .on_pick = [this] { room_.arrows.ArrowIndication(0, cells_in_remote_[0]->position()); },
       .on_hit = [this](Tool& cell, std::size_t slot) { insert_cell(cell, slot); },
       .hint_delay = delay + 1,
       .unlock_delay = delay + 1});
}

void Tv::insert_cell(Tool& cell, std::size_t slot) {
  Sprite* in_remote = cells_in_remote_[slot];
  room_.arrows.HideArrow(0);
  ++room_.StepCounter;
  // The dragged cell lands and hides before the fixed one appears, so the two are not seen
  // together.
  cell.use->run(land(in_remote->position(), 100), hide(), [in_remote] { in_remote->set_visible(true); });
  room_.burst.ToolCompleteParticle(in_remote->position(), {.delay = 0.5});
  // Counts from zero: after the first cell the counter is 1 and the drag is armed again at 0.6
  // seconds, after the second it is 2 and the tray leaves. The counter must be zero when this step
  // starts.
  if (room_.StepCounter == 2) {
    room_.ToolOut(Out::Cells, 1.3);
  } else {
    cell.use->run(wait(0.6), room_.again());
  }
}

void Tv::await_screen(Seconds delay) {
  // Set here too, so the tap area is right however this step is reached.
  screen_->set_position({474, 258});
  room_.await_tap({.step = Step::Screen,
                   .on = {screen_},
                   .hint =
                       [this] {
                         room_.hand.HandTapEffect({528, 217});
                       },
                   .then = [this] { switch_on(); },
                   .hint_delay = delay,
                   .unlock_delay = delay,
                   .sound = "TVSOUNDEFFECT.mp3"});
}

// The remote is pointed at the TV, and the programme comes on.
void Tv::switch_on() {
  // Tilts away and back in 0.4 seconds. The picture starts to fade in at that moment and is full
  // at 1.4, while its frames begin to change at 1; the two runs on picture_ overlap on purpose of
  // timing, so neither may be folded into the other.
  remote_in_hand_->run(tilt_to({-10, 0}, 0.2), tilt_to({0, 0}, 0.2));
  picture_->run(wait(1), animate({"LRL_ani_2.png", "LRL_ani_1.png"}, 0.5));
  picture_->run(wait(0.4), spawn(scale_to(1, 1), fade_in(1)));
  room_.burst.ToolCompleteParticle(picture_->position(), {.delay = 2.5});
  room_.ToolOut(Out::Tv, 3.7);
}

}  // namespace livingroom
