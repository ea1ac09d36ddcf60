/*
 * Plays the mending of a box as one chain of steps. The constructor builds the pictures, registers
 * a handler for each step and starts the first with ToolCome; a handler waits for a tap or a tool,
 * and the answer's animation calls the next through come. Timings in separate animations are
 * matched by hand, so a change to one needs the others checked. tape_ and sealing_tape_ share one
 * thumb, and TipMarker serves as the target for tapes and items alike. The second strip ends with
 * finish_task.
 */
#include "rooms/garage/box.h"

#include "rooms/garage/steps.h"

coin_panal* coin_GarageProcess_4 = nullptr;

namespace {

using garage::BoxStep;

enum class Come { StandUp = 1, SideTape, Items, Close, FirstStrip, SecondStrip };

constexpr Vec2 kTapeHome{842, 118};
constexpr Vec2 kBoxTap{367, 378};
// The marker over the opening, for the tapes and for the things put in.
constexpr Vec2 kOpeningForTape{260, 467};
constexpr Vec2 kOpeningForItems{260, 442};
constexpr Vec2 kInside{214, 493};
const std::vector<Vec2> kItems{{590.326f, 539.256f}, {839.59f, 519.245f}, {634.03f, 380.56f}, {825.816f, 321.765f},
                               {140.965f, 95.86f},   {450.38f, 182.485f}, {626.79f, 67.205f}};
constexpr Vec2 kStripHintFrom{832, 111};
constexpr Vec2 kStripHintTo{306, 483};

}  // namespace

// A strip of tape across the lid: laid from one point to another, and ending with the next step or the end.
struct GarageProcess_4::Strip {
  BoxStep step;
  // Which of strips_ to show: 0 for the first strip, 1 for the second.
  std::size_t index;
  Vec2 from;
  Vec2 to;
};

// sealing_tape_ is made from tape_->thumb, so tape_ must stay declared before it in the header. It
// has its own use picture, turned by 90 degrees for the first strip.
GarageProcess_4::GarageProcess_4()
    : GarageProcess("fourth_process_bg_lanto.png", &coin_GarageProcess_4),
      back_(add_sprite("box_break_back_part_lanto.png", {232.83f, 401.895f})),
      side_tape_(add<ProgressTimer>("cellotape_on_box_lanto.png", Fill::Downward)),
      front_(add_sprite("box_break_front_part_lanto.png", {223.97f, 401.895f})),
      items_(add_pieces(add_sprites(*this, "Boxitem_shadow_%d_lanto.png", kItems))),
      tape_(add_tool_at(kTapeHome, {.thumb = "celllotape_thumb_lanto.png", .use = "celllotape_use_lanto.png"})),
      closed_back_(add_sprite("close_box_back_lanto.png", {245, 379}, {.visible = false})),
      lid_(add_sprite("close_box_up_lanto.png", {235, 486}, {.visible = false})),
      strips_(add_sprites(*this, "tap_use_%d_lanto.png", {{246, 495}, {248, 493}}, {.visible = false})),
      sealing_tape_(add_tool({.piece = tape_->thumb,
                              .use = "cellotape_use2_lanto.png",
                              .home = kTapeHome,
                              .use_look = {.rotation = 90}})) {
  side_tape_->set_position({280, 335});
  // Static because await_strip keeps a reference to the strip in a callback that runs after this
  // constructor has returned; a local would be gone by then.
  static const Strip kFirst{BoxStep::FirstStrip, 0, {215, 484}, {432, 445}};
  static const Strip kSecond{BoxStep::SecondStrip, 1, {221, 537}, {337, 610}};
  on_come(Come::StandUp, [this] { offer_box(); });
  on_come(Come::SideTape, [this] { bring_tape(); });
  on_come(Come::Items, [this] { await_items(); });
  on_come(Come::Close, [this] { offer_lid(); });
  on_come(Come::FirstStrip, [this] {
    // Roll and tray come in once for both strips, so SecondStrip has no such call.
    bring_in({tape_->thumb, tray});
    await_strip(kFirst);
  });
  on_come(Come::SecondStrip, [this] {
    // The first strip is laid with the roll at 90 degrees, the second with it at 0.
    sealing_tape_->use->set_rotation(0);
    await_strip(kSecond);
  });
  ToolCome(Come::StandUp);
}

// A tap, and the broken box stands mended.
void GarageProcess_4::offer_box() {
  await_tap({.step = BoxStep::StandUp,
             .on = {back_},
             .hint = [this] { hand.HandTapEffect(kBoxTap); },
             .then =
                 [this] {
                   back_->set_image("box_set_back_part_lanto.png");
                   front_->set_image("box_set_front_part_lanto.png");
                   after(0.6, come(Come::SideTape));
                 },
             .hint_delay = 1.1});
}

void GarageProcess_4::bring_tape() {
  bring_in({tape_->thumb, tray});
  // The target is the marker, which is moved over the opening when the tape is picked up; until
  // then it may stand where another step left it.
  await_tool({.step = BoxStep::SideTape,
              .tools = {tape_},
              .targets = {TipMarker},
              .hint =
                  [this] {
                    hand.OneWayHandMove({856, 125}, {281, 359});
                  },
              .on_pick = [this] { TipMarker->set_position(kOpeningForTape); },
              .on_hit = [this] { tape_side(); }},
             Tray::Ducks);
}

// The roll runs down the side, and the tape shows behind it.
void GarageProcess_4::tape_side() {
  after(0.6, sound("band_aid_pick_up.mp3"));
  // 0.5 s to the box, 1 s down the side and 0.5 s home: 2 s, after which the thumb below shows
  // again.
  tape_->use->run(jump_to({266.219f, 375.69f}, 0.5, {.height = 10}), move_to({276.979f, 173.939f}, 1),
                  tape_->go_home(Glide{0.5}));
  side_tape_->run(wait(0.5), progress_to(100, 1));
  // The thumb leaves at 2.5 s and is then placed at exactly {1842, 118}, from where FirstStrip's
  // bring_in fetches it. Items comes at 3.3 s.
  tape_->thumb->run(wait(2), show(), wait(0.5), move_by({1000, 0}, 0.2), place(kTapeHome + Vec2{1000, 0}),
                    burst.at(side_tape_), wait(0.6), come(Come::Items));
  tray_calls_back(1.8);
}

// Any of the seven, in any order; one that is in the box stays there.
void GarageProcess_4::await_items() {
  StepCounter = 0;
  await_tool({.step = BoxStep::Items,
              .tools = items_,
              .targets = {TipMarker},
              .hint =
                  [this] {
                    hand.OneWayHandMove({792, 327}, {333, 427});
                  },
              .on_pick =
                  [this](Tool& item) {
                    item.thumb->set_position(TouchPoint());
                    TipMarker->set_position(kOpeningForItems);
                  },
              .on_hit = [this](Tool& item) { pack(item); },
              .on_drop = [](Tool& item) { item.thumb->set_opacity(kOpaque); }});
}

void GarageProcess_4::pack(Tool& item) {
  ++StepCounter;
  item.thumb->set_opacity(kUsed);
  item.thumb->run(hop_to(kInside), hide());
  // StepCounter already includes this item: it is 6 after the sixth, which is not enough, and 7
  // after the seventh.
  const bool last = StepCounter > 6;
  burst.ToolCompleteParticle(last ? Vec2{75, 185} : Vec2{234, 497});
  if (last) {
    StepCounter = 1000;
    after(0.5, come(Come::Close));
  } else {
    // The hit ended the wait for a drag, so the same step is armed again for the remaining items,
    // without a hint.
    after(0.5, [this] { await_again(no_hint); });
  }
}

void GarageProcess_4::offer_lid() {
  await_tap({.step = BoxStep::Close,
             .on = {back_},
             .hint = [this] { hand.HandTapEffect(kBoxTap); },
             .then =
                 [this] {
                   // The open and the closed box are separate pictures, so one must be hidden as
                   // the other shows.
                   Nodes{back_, front_}.set({.visible = false});
                   Nodes{lid_, closed_back_}.set({.visible = true});
                   after(0.6, come(Come::FirstStrip));
                 },
             .hint_delay = 1.1});
}

void GarageProcess_4::await_strip(const Strip& strip) {
  await_tool({.step = strip.step,
              .tools = {sealing_tape_},
              .targets = {TipMarker},
              .hint = [this] { hand.OneWayHandMove(kStripHintFrom, kStripHintTo); },
              .on_pick = [this] { TipMarker->set_position(kOpeningForTape); },
              .on_hit = [this, &strip] { lay_strip(strip); }},
             Tray::Ducks);
}

void GarageProcess_4::lay_strip(const Strip& strip) {
  after(0.6, sound("band_aid_pick_up.mp3"));
  sealing_tape_->use->run(jump_to(strip.from, 0.5, {.height = 10}), move_to(strip.to, 1),
                          sealing_tape_->go_home(Glide{0.5}));
  // 1.5 s is the roll's 0.5 s jump and 1 s run, so the strip appears as the roll reaches its far
  // end.
  strips_[strip.index]->run(wait(1.5), show());
  if (strip.step == BoxStep::FirstStrip) {
    // The thumb stays in place, ready for the second strip at 2.6 s.
    tape_->thumb->run(wait(2), show(), burst.at(strips_[0]), wait(0.6), come(Come::SecondStrip));
    // It stays in for the second strip.
    tray->run(wait(1.8), move_by({-1000, 0}, 0.2));
    return;
  }
  tape_->thumb->run(wait(2), show(), wait(0.5), move_by({1000, 0}, 0.2), place(kTapeHome + Vec2{1000, 0}),
                    burst.at(strips_[1]));
  // The tray is back at 2 s, leaves with the roll from 2.5 to 2.7 s, and the task ends at 3.7 s.
  tray->run(wait(1.8), move_by({-1000, 0}, 0.2), wait(0.5), move_by({1000, 0}, 0.2), place(kTrayParked), wait(1),
            [this] { finish_task(); });
}
