/*
 * Plays the TV table's five steps: shutting drawers, placing keys, turning them, fitting rubber
 * guards and wiping dust. The drawers and the key turns are taps in a fixed order and share
 * await_in_turn, while the keys and the guards are drags from the same rising panel.
 * room_.StepCounter counts the pieces done and also picks the next tap target, so it has to be
 * zero when a counted step begins. The last piece of a step schedules an Out or the next Come, and
 * wiping the last dust leads to the closing of the area.
 */
#include "rooms/livingroom/tv_table.h"

namespace livingroom {
namespace {

// Drawers, keys, locks, guards and places on the panel all come in this number, and the loops and
// end tests rely on it. Picture numbers run from 1 to 4, indexes from 0 to 3.
constexpr int kCount = 4;
// Two dust spots, 226 fading moves each, fill the bar.
constexpr double kDustGain = 0.22222;
// Used both for the drag and for the dust particles in wipe, so that the dust flies where the held
// tissue is and not under the finger.
constexpr Vec2 kTissueLift{0, 30};
// The tap hint sits this far from a drawer or key, tilted a degree more for each.
constexpr Vec2 kTapHint{30, -50};
// Where the keys and the rubber guards sit on the panel.
constexpr std::array<Vec2, kCount> kOnPanel{Vec2{299, 74}, Vec2{441, 74}, Vec2{583, 74}, Vec2{727, 74}};

}  // namespace

// Builds everything at its starting state: drawers open, keys and guard shadows hidden, panel and
// tissue away from view. The handlers registered at the end then chain the steps.
TvTable::TvTable(RoomView& room, Props& props) : Area(room, props, "LRL_table_bg.png") {
  // These four sprites serve twice: as shadows that show where a guard goes, and, once fit_edge
  // has changed their picture, as the fitted guards.
  rubber_shadows_ =
      add_sprites("LRL_rubber_%d_shadow.png", {{935, 418}, {70, 425}, {825, 568}, {178, 566}}, {.visible = false});
  dust_ = add_sprites("LRL_dust_%d.png", {{278, 455}, {636, 461}});
  drawers_ = add_sprites("LRL_drawer_%d_open.png", {{203, 246}, {414, 235}, {601, 235}, {808, 253}});
  // Hidden until lock shows them one by one; afterwards they are the tap targets of the key turns.
  keys_in_locks_ = add_sprites("LRL_key_use%d.png", {{198, 258}, {409, 247}, {595, 250}, {804, 265}},
                               {.visible = false, .tag = kFinished});
  // The panel and the pieces made below all wait the same kRise from their places, so they stay
  // lined up when they rise together.
  panel_ = room.add_sprite("LRL_Toy_panel.png", Vec2{512, 76} - kRise, {.z = 10});
  for (int k = 0; k < kCount; ++k) {
    // The index is what ties a key to its lock, its drawer and its arrow. Key 0 uses the pictures
    // numbered 1.
    keys_.push_back(room.add_tool({.thumb = numbered("LRL_key_thumb%d.png", k + 1),
                                   .use = numbered("LRL_key_use%d.png", k + 1),
                                   .waits_at = kOnPanel[k] - kRise,
                                   .look = {.z = 10},
                                   .use_look = {.z = 10},
                                   .index = static_cast<std::size_t>(k)}));
  }
  for (int k = 0; k < kCount; ++k) {
    rubber_edges_.push_back(room.add_tool({.thumb = numbered("LRL_rubber_edge_thumb_%d.png", k + 1),
                                           .use = numbered("LRL_rubber_%d_use.png", k + 1),
                                           .waits_at = kOnPanel[k] - kRise,
                                           .look = {.z = 10},
                                           .use_look = {.z = 10},
                                           .index = static_cast<std::size_t>(k)}));
  }
  tissue_ = room.add_tool({.thumb = "LRL_tissue_panel.png",
                           .use = "LRL_use_tissue.png",
                           .waits_at = Vec2{162, 221} - kSlide,
                           .look = {.z = 10},
                           .use_look = {.z = 10}});

  // Describes the drawer step for await_in_turn. It is a local of the constructor, so the handler
  // keeps its own copy.
  const InTurn drawers{
      .step = Step::Drawers,
      .targets = drawers_,
      .act = [](Sprite* drawer, int number) { drawer->set_image(numbered("LRL_drawer_%d_close.png", number)); },
      .burst_delay = 0.3,
      .next_after = 0.5,
      .then = Come::Keys};
  on_come(Come::Drawers, [this, drawers](Seconds delay) { await_in_turn(drawers, delay + 0.5); });
  on_come(Come::Keys, [this](Seconds delay) { await_keys(delay); });
  // The panel and the keys go down by the same distance and delay. The keys already used are now
  // drawn by keys_in_locks_, so nothing vanishes from the drawers.
  room.on_out(Out::Keys, [this](Seconds delay) {
    take({panel_}, kRise, delay);
    take(thumbs(keys_), kRise, delay, false, true);
    room_.ToolCome(Come::KeyTurns, delay + 1.3);
  });
  // The same tapping as for the drawers, but here a tap turns the key by 90 degrees. The next key
  // is armed after 0.6 seconds, just after the half-second turn ends.
  const InTurn keys{.step = Step::KeyTurns,
                    .targets = keys_in_locks_,
                    .act = [](Sprite* key, int) { key->run(rotate_to(90, 0.5)); },
                    .burst_delay = 0.5,
                    .next_after = 0.6,
                    .then = Come::RubberEdges};
  on_come(Come::KeyTurns, [this, keys](Seconds delay) {
    // Shows the tray without moving it; bring_tissue slides it in later. This matters if the tray
    // was left invisible, as Window leaves it when it closes.
    props_.tray->run(wait(delay), sound("tool_come.mp3"), show());
    await_in_turn(keys, delay + 0.5);
  });
  on_come(Come::RubberEdges, [this](Seconds delay) { await_rubber_edges(delay); });
  room.on_out(Out::RubberEdges, [this](Seconds delay) {
    take({panel_}, kRise, delay);
    take(thumbs(rubber_edges_), kRise, delay, false, true);
    room_.ToolCome(Come::Tissue, delay + 1.3);
  });
  on_come(Come::Tissue, [this](Seconds delay) { bring_tissue(delay); });
  room.on_out(Out::Tissue, [this](Seconds delay) {
    take({props_.tray, tissue_->thumb}, kSlide, delay);
    room_.progress.ProgressPanel_Go(delay);
    room_.ToolOut(Out::TvTable, delay + 1.3);
  });
  room.on_out(Out::TvTable, [this](Seconds delay) { finish(delay); });
}

// Arms one tap on the target that StepCounter points at, and arms the next after it. With the
// counter at 0, target 0 is awaited as number 1; its tap makes the counter 1, and so on until the
// fourth tap makes it 4 and turn.then is sent. A counter of 4 on entry would index past the last
// target.
void TvTable::await_in_turn(const InTurn& turn, Seconds delay) {
  Sprite* target = turn.targets[room_.StepCounter];
  const int number = room_.StepCounter + 1;
  // Takes `turn` by value, because on later rounds it refers to a copy inside the timer's
  // callback, which need not last until the tap. The target and number are fixed now, before the
  // tap moves the counter on.
  const auto tapped = [this, turn, target, number] {
    ++room_.StepCounter;
    turn.act(target, number);
    room_.burst.ToolCompleteParticle(target->position(), {.delay = turn.burst_delay});
    if (room_.StepCounter == kCount) {
      room_.ToolCome(turn.then, 1);
    } else {
      // A delay of zero, since the wait has been spent here already; the caller's extra half
      // second is for the first target.
      room_.after(turn.next_after, [this, turn] { await_in_turn(turn, 0); });
    }
  };
  room_.await_tap({.step = turn.step,
                   .on = {target},
                   .hint =
                       [this, target, number] {
                         room_.hand.HandTapEffect(target->position() + kTapHint,
                                                  {.rotation = static_cast<float>(number)});
                       },
                   .then = tapped,
                   .hint_delay = delay,
                   .unlock_delay = delay,
                   .sound = "drawer_close.mp3"});
}

// The panel rises with its four pieces on it.
void TvTable::bring_panel(const Tools& items, Seconds delay) {
  // The panel and its pieces get the same offset and delay in two calls; a difference between them
  // would let the pieces drift off the panel.
  bring({panel_}, kRise, delay);
  bring(thumbs(items), kRise, delay, false);
}

// Lets the four keys be dragged in any order, each marked by the arrow of its own index while
// held. The touch opens half a second before the hint is due.
void TvTable::await_keys(Seconds delay) {
  bring_panel(keys_, delay);
  // Points from the first key to the first drawer, and so is given only while no key has been
  // placed.
  const auto hint = [this] {
    if (room_.StepCounter == 0) {
      room_.hand.OneWayHandMove(keys_[0]->position() + Vec2{30, 0}, drawers_[0]->position() + kPointAt);
    }
  };
  room_.await_drag({.step = Step::Keys,
                    .tools = keys_,
                    .lift = kLift,
                    .targets = keys_in_locks_,
                    .paired = true,
                    .hint = hint,
                    .on_pick =
                        [this](Tool& key) {
                          room_.arrows.ArrowIndication(key.index, keys_in_locks_[key.index]->position() + Vec2{0, 30});
                        },
                    .on_hit = [this](Tool& key) { lock(key); },
                    .hint_delay = delay + 1,
                    .unlock_delay = delay + 0.5,
                    .pick_sound = "drawer_close.mp3"});
}

// The key lands in its drawer's lock, which is then shut for good.
void TvTable::lock(Tool& key) {
  // The key's index picks the arrow, the drawer and the lock alike.
  const std::size_t k = key.index;
  ++room_.StepCounter;
  room_.arrows.HideArrow(k);
  // The lock's key and the shut drawer appear once the dragged key has landed and hidden, so the
  // change is covered by the landing.
  key.use->run(land(drawers_[k]->position(), 100), hide(), [this, k] {
    keys_in_locks_[k]->set_visible(true);
    drawers_[k]->set_image(numbered("drawer_%d_close_wP.png", static_cast<int>(k) + 1));
  });
  room_.burst.ToolCompleteParticle(keys_in_locks_[k]->position(), {.delay = 0.5});
  if (room_.StepCounter == kCount) {
    // The key turns use the counter as an index from zero, so the 4 reached here must not be
    // carried over.
    room_.StepCounter = 0;
    room_.ToolOut(Out::Keys, 1.3);
  } else {
    room_.after(0.5, room_.again());
  }
}

// Works like await_keys, but the mark is the guard's own shadow: it appears at the corner while
// the guard is held and goes again if the guard is dropped elsewhere.
void TvTable::await_rubber_edges(Seconds delay) {
  bring_panel(rubber_edges_, delay);
  const auto hint = [this] {
    if (room_.StepCounter == 0) {
      room_.hand.OneWayHandMove(rubber_edges_[0]->position() + Vec2{30, 0}, rubber_shadows_[0]->position() + kPointAt);
    }
  };
  room_.await_drag({.step = Step::RubberEdges,
                    .tools = rubber_edges_,
                    .lift = kLift,
                    .targets = rubber_shadows_,
                    .paired = true,
                    .hint = hint,
                    .on_pick = [this](Tool& edge) { rubber_shadows_[edge.index]->set_visible(true); },
                    .on_hit = [this](Tool& edge) { fit_edge(edge); },
                    .on_drop = [this](Tool& edge) { rubber_shadows_[edge.index]->set_visible(false); },
                    .hint_delay = delay + 1,
                    .unlock_delay = delay + 0.5});
}

void TvTable::fit_edge(Tool& edge) {
  const std::size_t k = edge.index;
  Sprite* corner = rubber_shadows_[k];
  ++room_.StepCounter;
  room_.arrows.HideArrow(k);
  // The shadow is visible from the pick, so changing its picture is enough to turn it into the
  // fitted guard.
  edge.use->run(land(corner->position(), 100), hide(),
                [corner, k] { corner->set_image(numbered("LRL_rubber_%d_use.png", static_cast<int>(k) + 1)); });
  room_.burst.ToolCompleteParticle(corner->position(), {.delay = 0.5});
  // For example, the third guard makes the counter 3 and the drag is armed again after half a
  // second; the fourth makes it 4, which clears the counter and sends the panel away.
  if (room_.StepCounter == kCount) {
    room_.StepCounter = 0;
    room_.ToolOut(Out::RubberEdges, 1.5);
  } else {
    room_.after(0.5, room_.again());
  }
}

// This drag has no target to hit. The work is done in on_move, where wipe fades the dust as the
// tissue passes, and the tissue can be put down and picked up again in between.
void TvTable::bring_tissue(Seconds delay) {
  bring({props_.tray, tissue_->thumb}, kSlide, delay);
  room_.progress.ProgressPanel_Come(delay);
  const auto hint = [this] {
    // Leads to the first spot that still shows; with none left there is no hint.
    if (const Sprite* spot = dust_.first_showing()) {
      room_.hand.OneWayHandMove(tissue_->position() + Vec2{30, 0}, spot->position() + kPointAt);
    }
  };
  room_.await_drag({.step = Step::Tissue,
                    .tools = {tissue_},
                    .lift = kTissueLift,
                    .tray = props_.tray,
                    .hint = hint,
                    .on_pick =
                        [this] {
                          // The arrows are set again at each pick, so spots already wiped get
                          // none.
                          room_.arrows.mark_showing(dust_, {0, 30});
                          props_.web_dust->stop();
                        },
                    .on_move = [this](Tool& tissue) { wipe(tissue); },
                    .on_drop = [this] { props_.web_dust->stop(); },
                    .hint_delay = delay + 1,
                    .unlock_delay = delay + 1});
}

// Runs on each move of the held tissue, so everything before the rub_over test happens many times.
// Both spots together take 452 fading moves, and 452 times 0.22222 is about 100.4.
void TvTable::wipe(Tool& tissue) {
  props_.web_dust->set_texture(dust_[1]->image());
  props_.web_dust->set_position(room_.TouchPoint() + kTissueLift);
  // The particles restart only when keep_playing returns true, and then run for 0.79 seconds, the
  // same length as is given for the sound. Restarting them on every move would cut them short.
  const auto rub_sound = [this] {
    if (!room_.work_sound.keep_playing({"HS_towel_rub.mp3", 0.79})) return;
    props_.web_dust->set_duration(0.79);
    props_.web_dust->restart();
  };
  // Until the rubbing is complete the method ends here; what follows closes the step.
  if (!rub_over(room_, dust_, *tissue.use, kDustGain, rub_sound)) return;
  props_.web_dust->stop();
  end_rub(room_, props_.tray, tissue);
  room_.ToolOut(Out::Tissue, 2);
}

}  // namespace livingroom
