/*
 * Plays the rack repair as a chain of stages. A Come value starts a stage, whose bring_ or await_
 * method slides a tool in and awaits its touch under a RackStep number; the method for the
 * finished work animates the result and schedules the next Come. StepCounter counts the two bolts
 * within a round, so each round over the bolts resets it. Progress on rings and holes is kept in
 * their opacity, which serves as a mark and not just as a look.
 */
#include "rooms/garage/rack.h"

#include "rooms/garage/steps.h"

coin_panal* coin_GarageProcess_3 = nullptr;

namespace {

using garage::RackStep;

// Numbers the stages for on_come and ToolCome. These are not the RackStep numbers, which count
// touches and leave room for the held tool: NewPlank is 3 here and 4 there.
enum class Come { OldBolts = 1, BentPlank, NewPlank, NewBolts, Tighten, Hammer, Spray, Items };

// The bolts of the top plank, and the rest that stay put.
const std::vector<Vec2> kBolts{{324, 434}, {621, 435}, {323, 247}, {623, 248}, {323, 79}, {621, 78}};
// Where the wrench stands to turn bolt 1 or 2.
constexpr Vec2 kWrenchOn[] = {{345.379f, 406.422f}, {644.288f, 404.077f}};
// The index ties an item together: place k belongs to shadow, set and thumbnail pictures numbered
// k + 1, and to the tool with index k.
const std::vector<Vec2> kItemPlaces{{416, 534}, {538, 535}, {478, 329}, {418, 143}, {544, 152}};

constexpr Vec2 kSmallToolHome{843, 103};
constexpr Vec2 kToolHome{842, 118};
constexpr Vec2 kMiddlePlank{478, 317};
const Glide kQuietHome{0.5};

// A ring's mark: its old bolt is in, out, or the new one is tight.
constexpr int kBoltIn = kOpaque;
// The second wrench round starts from the mark that the first one leaves: a ring goes from kBoltIn
// to kBoltOut, and later from kBoltOut to kBoltTight.
constexpr int kBoltOut = kUsed;
constexpr int kBoltTight = 253;
// A hole's mark: empty, or with its new bolt.
constexpr int kHoleEmpty = kOpaque;
constexpr int kHoleFilled = kUsed;

// The first that meets the probe and has this mark.
template <class Kind>
Kind* first_marked(const NodeList<Kind>& nodes, const Node& probe, int mark) {
  for (Kind* node : nodes) {
    // The mark must match exactly, so a node whose opacity has drifted by even one is passed over.
    // With no match the caller gets null.
    if (node->opacity() == mark && overlap(probe, *node)) return node;
  }
  return nullptr;
}

}  // namespace

// What differs between the two wrench rounds: the step awaited, the mark a ring must have to be
// worked, the mark it gets, and the stage that follows the second bolt.
struct GarageProcess_3::WrenchRound {
  RackStep step;
  int from;
  int to;
  Come next;
};

// The initialisers add the sprites, so they run in the order of the members, which is also the
// drawing order. The lambdas slip in the wooden sticks, which need no member, just before the
// planks and holes that lie over them.
GarageProcess_3::GarageProcess_3()
    : GarageProcess("third_process_bg_lanto.png", &coin_GarageProcess_3),
      bent_planks_([this] {
        add_sprite("back_wood_stick_lanto.png", {467, 335});
        return add_sprites(*this, "bent_plank_%d_lanto.png", {{473, 494}, {474, 305}, {469, 130}});
      }()),
      dust_(add_sprite("bent_plank_dust_lanto.png", {469, 130})),
      new_plank_(add_sprite("bent_plank_use_1_lanto.png", {473, 494}, {.visible = false})),
      holes_([this] {
        add_sprite("front_wood_stick_lanto.png", {472, 305});
        return add_sprites(*this, "bolt_dark_part_lanto.png", {kBolts[0], kBolts[1]});
      }()),
      bolts_(add_sprites(*this, "bolt_lanto.png", kBolts)),
      wrench_(add_tool_at(kSmallToolHome, {.thumb = "wrench_thumb_lanto.png",
                                           .use = "wrench_use_lanto.png",
                                           .use_look = {.anchor = Vec2{0.3f, 0.7f}}})),
      plank_(add_tool_at(kSmallToolHome, {.thumb = "bent_plank_set_thumb_lanto.png"})),
      bolt_(add_tool_at(kSmallToolHome, {.thumb = "bolt_thumb_lanto.png"})),
      hammer_(add_tool_at(kToolHome, {.thumb = "hammer_thumb_lanto.png", .use = "hammer_use_1_Varne.png"})),
      spray_(add_tool_at(kToolHome, {.thumb = "colorspray_thumb_lanto.png", .use = "colorspray_use_1_lanto.png"})),
      mist_(add_particles(*spray_->use, "blue_spray 2.plist", {16, 176})),
      spraying_(
          *this,
          {.spots = {dust_}, .gain = 0.39, .done_at = 95, .clip = {"paint_sound.mp3", 0.15}, .on_contact = [this] {
             mist_->restart();
             // Contact is reported again and again during a rub; without this test each report
             // would start another endless animation on top of the last.
             if (spray_->use->running_actions() == 0) {
               spray_->use->run(forever(animate(frames("colorspray_use_%d_lanto.png", 1, 2), 0.5)));
             }
           }}) {
  // The mist stays off until the can first touches the dust, when on_contact restarts it.
  mist_->stop();
  for (std::size_t k = 0; k < kItemPlaces.size(); ++k) {
    shadows_.push_back(add_sprite(numbered("rack_items_shadow_%d_lanto.png", static_cast<int>(k) + 1), kItemPlaces[k],
                                  {.visible = false}));
    sets_.push_back(add_sprite(numbered("rack_items_sets_%d_lanto.png", static_cast<int>(k) + 1), kItemPlaces[k],
                               {.visible = false}));
    // Each shows the first item until its turn comes.
    items_.push_back(add_tool_at(kToolHome, {.thumb = "rack_items_thumb_1_lanto.png", .index = k}));
  }
  // The rings wait at kParkPoint until await_wrench puts them on the bolts. They are added last
  // and so lie over the tools.
  for (int ring = 0; ring < 2; ++ring) {
    auto* hint_ring = add<HintRing>("round_indicator_lanto.png", kParkPoint);
    hint_ring->turn();
    rings_.push_back(hint_ring);
  }

  // Static, because the drag callbacks keep a reference to the round long after the constructor
  // has returned.
  static const WrenchRound kOut{RackStep::OldBolts, kBoltIn, kBoltOut, Come::BentPlank};
  static const WrenchRound kTight{RackStep::Tighten, kBoltOut, kBoltTight, Come::Hammer};
  on_come(Come::OldBolts, [this] { await_wrench(kOut); });
  on_come(Come::BentPlank, [this] { offer_bent_plank(); });
  on_come(Come::NewPlank, [this] { bring_plank(); });
  on_come(Come::NewBolts, [this] { bring_bolts(); });
  on_come(Come::Tighten, [this] { await_wrench(kTight); });
  on_come(Come::Hammer, [this] { bring_hammer(); });
  on_come(Come::Spray, [this] { bring_spray(); });
  on_come(Come::Items, [this] { bring_item(true); });
  ToolCome(Come::OldBolts);
}

// The turning rings mark the bolts; there is no hand.
void GarageProcess_3::await_wrench(const WrenchRound& round) {
  StepCounter = 0;
  for (std::size_t k = 0; k < rings_.size(); ++k) {
    rings_[k]->set_position(kBolts[k]);
    rings_[k]->set_visible(true);
    // In the first round the rings still turn from the constructor. turn_bolt stops them, so the
    // second round has to start them again, but a ring already turning must not get a second turn.
    if (rings_[k]->running_actions() == 0) rings_[k]->turn();
  }
  bring_in({wrench_->thumb, tray});
  await_tool({.step = round.step,
              .tools = {wrench_},
              .hint = no_hint,
              .on_move =
                  [this, &round] {
                    // The wrench's whole picture is the probe, not its tip. If it touches both
                    // rings, the first in the list wins.
                    if (HintRing* ring = first_marked(rings_, *wrench_->use, round.from)) {
                      turn_bolt(round, static_cast<std::size_t>(ring == rings_[1]));
                    }
                  },
              // A ring not yet worked in this round keeps the mark that the round looks for.
              .on_drop =
                  [this, &round] {
                    for (Sprite* ring : rings_) {
                      if (ring->opacity() != round.to) ring->set_opacity(round.from);
                    }
                  }},
             Tray::Ducks);
}

// Works one bolt, for either round. The drag ends first, so that further moves cannot reach a bolt
// while the wrench turns by itself; the ring is hidden but keeps its new mark, which stops
// first_marked from choosing it again.
void GarageProcess_3::turn_bolt(const WrenchRound& round, std::size_t bolt) {
  finish_drag();
  HintRing* ring = rings_[bolt];
  ring->stop_actions();
  ring->set_visible(false);
  ring->set_opacity(round.to);
  work_sound.loop("Screw_Fitting.mp3");
  ++StepCounter;

  Sprite* turned = bolts_[bolt];
  const bool taking_out = round.step == RackStep::OldBolts;
  // The wrench swings for 3 x (0.3 + 0.3) = 1.8 s, then the looping sound is stopped here; nothing
  // else in this sequence would end it. The glide home starts at 2.3 s.
  wrench_->use->run(
      place(kWrenchOn[bolt]), repeat(3, rotate_to(-5, 0.3), rotate_to(5, 0.3)),
      [this, turned, taking_out] {
        work_sound.stop();
        burst.ToolCompleteParticle(turned->position());
        // The old bolt's sprite only flies off the top and is not removed: put_in_bolt uses it
        // again as the new bolt.
        if (taking_out) turned->run(spawn(sound("MacroTool_Come.mp3"), move_by({0, -1000}, 1, Ease::BackInOut)));
      },
      wait(0.5), wrench_->go_home(kQuietHome));

  // One bolt is still to do: the tray is back at 2.8 s, and the same step is awaited again at 3.2
  // s without a new tool sliding in.
  if (StepCounter == 1) {
    tray->run(wait(2.6), move_by({-1000, 0}, 0.2));
    after(3.2, [this] { await_again(no_hint); });
    return;
  }
  // The tray called back at 2.6 s arrives at 2.8 and leaves at 3.3, just when the thumbnail does.
  // The wrench is then parked 1000 to the right of its home, from where the Tighten round can
  // bring it in again.
  wrench_->thumb->run(wait(3.3), move_by({1000, 0}, 0.2), place(kSmallToolHome + Vec2{1000, 0}), wait(0.6),
                      come(round.next));
  tray_calls_back(2.6);
}

// A tap knocks the bent plank down and away.
void GarageProcess_3::offer_bent_plank() {
  await_tap({.step = RackStep::BentPlank,
             .on = {bent_planks_[0]},
             .hint =
                 [this] {
                   hand.HandTapEffect({475, 512});
                 },
             .then =
                 [this] {
                   // The next stage hangs on this sequence, so the new plank comes only when the
                   // old one has flown off and 0.6 s more have passed.
                   bent_planks_[0]->run(spawn(sound("MacroTool_Come.mp3"), move_by({0, -1000}, 1, Ease::BackInOut)),
                                        wait(0.6), come(Come::NewPlank));
                 },
             .hint_delay = 1.1});
}

void GarageProcess_3::bring_plank() {
  bring_in({plank_->thumb, tray});
  await_tool({.step = RackStep::NewPlank,
              .tools = {plank_},
              .targets = {TipMarker},
              .quiet_hit = true,
              .hint =
                  [this] {
                    hand.OneWayHandMove({856, 125}, {472, 462});
                  },
              .on_pick =
                  [this] {
                    // The marker is itself the target here, so it has to be put on the plank's
                    // place at pick-up, before a hit can be judged.
                    TipMarker->set_position({478, 370});
                  },
              .on_hit = [this] { fit_plank(); }},
             Tray::Ducks);
}

// The tray, still aside, comes back with the bolts.
void GarageProcess_3::fit_plank() {
  // The thumbnail only plays the flight and then hides. The plank that stays is new_plank_, shown
  // after 0.5 s on the spot that the knocked-off plank left.
  plank_->thumb->run(hop_to({470, 501}), hide(), burst.at(new_plank_));
  new_plank_->run(wait(0.5), show(), wait(0.5), come(Come::NewBolts));
}

void GarageProcess_3::bring_bolts() {
  // The wrench round left this at 2; without the reset the first new bolt would not count as the
  // first.
  StepCounter = 0;
  bring_in({bolt_->thumb, tray});
  await_tool({.step = RackStep::NewBolts,
              .tools = {bolt_},
              .hint =
                  [this] {
                    hand.OneWayHandMove({852, 113}, {632, 415});
                  },
              .on_move = [this] { put_in_bolt(); },
              .on_drop =
                  [this] {
                    for (Sprite* hole : holes_) {
                      if (hole->opacity() != kHoleFilled) hole->set_opacity(kHoleEmpty);
                    }
                  }},
             Tray::Ducks);
}

void GarageProcess_3::put_in_bolt() {
  // The bolt has no separate picture for use, so its thumbnail is the probe. A move that meets no
  // empty hole changes nothing.
  Sprite* hole = first_marked(holes_, *bolt_->thumb, kHoleEmpty);
  if (!hole) return;
  finish_drag();
  const std::size_t k = hole == holes_[1] ? 1 : 0;
  ++StepCounter;
  hole->set_opacity(kHoleFilled);
  Sprite* bolt = bolts_[k];
  // Hidden before it is moved back from above the screen, or it would sit in the hole while the
  // thumbnail is still on its way. It shows after 0.5 s.
  bolt->set({.visible = false});
  bolt->set_position(kBolts[k]);
  // The thumbnail goes back to its home unseen, ready to play the second bolt as well.
  bolt_->thumb->run(hop_to(kBolts[k]), hide(), place(kSmallToolHome), burst.at(kBolts[k]));
  bolt->run(wait(0.5), show());

  // After the first bolt the tray returns between 0.8 and 1 s, and at 1 s the thumbnail shows on
  // it and can be taken again. After the second it stays hidden, and the tray comes back with the
  // wrench.
  if (StepCounter == 1) {
    tray->run(wait(0.8), move_by({-1000, 0}, 0.2));
    after(1, [this] {
      bolt_->thumb->set_visible(true);
      await_again(no_hint);
    });
  } else {
    after(0.6, come(Come::Tighten));
  }
}

void GarageProcess_3::bring_hammer() {
  bring_in({hammer_->thumb, tray});
  await_tool({.step = RackStep::Hammer,
              .tools = {hammer_},
              .targets = {TipMarker},
              .quiet_hit = true,
              .hint =
                  [this] {
                    hand.OneWayHandMove({845, 99}, kMiddlePlank);
                  },
              .on_pick = [this] { TipMarker->set_position(kMiddlePlank); },
              .on_hit = [this] { hammer_plank(); }},
             Tray::Ducks);
}

// Three quick blows straighten the middle plank.
void GarageProcess_3::hammer_plank() {
  hammer_->use->run(
      place({484.019f, 209.296f}), jump_by({0, 0}, 0.5, {.height = 100}),
      repeat(3, spawn(animate(frames("hammer_use_%d_Varne.png", 1, 3), 0.1), sound("HS_Hammer.mp3"))),
      [this] {
        // Index 1 is the middle plank; it stays in place and just gets a straight picture, unlike
        // index 0, which was replaced by another sprite.
        bent_planks_[1]->set_image("bent_plank_use_2_lanto.png");
        burst.ToolCompleteParticle(kMiddlePlank);
      },
      wait(0.5), hammer_->go_home(kQuietHome));
  hammer_->thumb->run(leaves_with_tray(2.5, come(Come::Spray)));
  tray_calls_back(2.3);
}

void GarageProcess_3::bring_spray() {
  bring_in({spray_->thumb, tray});
  await_tool({.step = RackStep::Spray,
              .tools = {spray_},
              .tip = Vec2{-50, 70},
              .hint =
                  [this] {
                    hand.OneWayHandMove({829, 110}, {449, 130});
                  },
              .on_pick =
                  [this] {
                    progress.ProgressPanel_Come();
                    TipMarker->set_scale(1);
                  },
              .on_move = [this] { spray_dust(); },
              .on_drop =
                  [this] {
                    // A drop ends the sound and the mist at once, while the can's animation runs
                    // on until on_home, when the can is back.
                    work_sound.stop();
                    mist_->stop();
                  },
              .on_home = [this] { spray_->use->stop_actions(); },
              .hint_delay = 0.7},
             Tray::Ducks);
}

void GarageProcess_3::spray_dust() {
  // rub is false until enough dust is gone, so the closing steps run once, on the move that
  // completes it.
  if (!spraying_.rub(*TipMarker)) return;
  finish_drag();
  progress.ProgressPanel_Go();
  burst.ToolCompleteParticle(dust_->position());
  spray_->use->run(wait(0.5), spray_->go_home(kQuietHome), [this] {
    // This stops the endless spray animation, and would also cut off anything still left in this
    // sequence, so it has to come after the glide home.
    spray_->use->stop_actions();
    mist_->stop();
  });
  spray_->thumb->run(leaves_with_tray(1, [this] {
    // The bar is emptied only now, 1 + 0.5 + 0.2 + 0.6 = 2.3 s after it was sent off, so the
    // player does not see it drop to zero.
    progress.set_percentage(0);
    ToolCome(Come::Items);
  }));
  tray_calls_back(0.8);
}

// Items come in their fixed order; only the first has a hand before a miss.
void GarageProcess_3::bring_item(bool with_hint) {
  // next_item_ counts from 1 and the list from 0: item 1 is items_[0]. The thumbnail gets its own
  // picture here because all were made with the first one.
  Tool* item = items_[static_cast<std::size_t>(next_item_ - 1)];
  item->thumb->set_image(numbered("rack_items_thumb_%d_lanto.png", next_item_));
  const auto hint = [this] { hand.OneWayHandMove({848, 98}, kMiddlePlank); };
  // For the later items shelve_item has already set the tray moving, at the same second, so
  // bringing it in here too would move it twice.
  if (with_hint) {
    bring_in({item->thumb, tray});
  } else {
    bring_in({item->thumb});
  }
  await_tool({.step = RackStep::Items,
              .tools = {item},
              .targets = {shadows_[item->index]},
              .hint = with_hint ? std::function<void()>(hint) : no_hint,
              .on_pick = [this, item] { shadows_[item->index]->set_visible(true); },
              .on_hit = [this](Tool& placed) { shelve_item(placed); },
              .retry_hint = hint},
             Tray::Ducks);
}

// The flying thumbnail gives way after 0.5 s to the item's picture in sets_. The shadow found by
// the same index gives the place to land.
void GarageProcess_3::shelve_item(Tool& item) {
  Sprite* shadow = shadows_[item.index];
  item.thumb->run(hop_to(shadow->position()), hide(), burst.at(shadow));
  sets_[item.index]->run(wait(0.5), show());
  // After the fourth item this is 5, and one more comes; after the fifth it is 6, and the closing
  // steps below run.
  if (++next_item_ <= 5) {
    tray->run(wait(1), move_by({-1000, 0}, 0.2));
    after(1, [this] { bring_item(false); });
    return;
  }
  next_item_ = 1000;
  // The end of the task hangs on the tray's sequence: finish_task runs one second after the tray
  // has flown off and been parked.
  tray->run(wait(1.5), spawn(sound("MacroTool_Come.mp3"), move_by({1000, 0}, 1, Ease::BackInOut)), place(kTrayParked),
            wait(1), [this] { finish_task(); });
}
