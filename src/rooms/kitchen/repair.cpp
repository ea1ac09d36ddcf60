/*
 * Holds what the kitchen's repairs share: zooming in and out, pop-up boards, the tool tray and the
 * rubbing step. Repair mends the furniture behind the close-up and asks the room to check for
 * completion on the way out. await_rubbing joins a drag to an OpacityRub: each move wears spots
 * down and can build others up, until end_rubbing tidies up and raises the next step.
 */
#include "rooms/kitchen/repair.h"

#include <utility>

#include "rooms/kit/opacity_rub.h"

namespace kitchen {
namespace {

// An opaque spot starts at 255, so at one per move it reaches this limit after 240 moves.
constexpr int kWornThrough = 15;
constexpr int kBuiltUp = 245;

// Adds one to the opacity of each spot under the probe. The 245th move on a spot that began at 0
// makes it fully opaque, and further moves keep it there, so the value cannot pass kOpaque.
void build_up(const Nodes& spots, const Node& probe) {
  for (Node* spot : spots) {
    if (!overlap(probe, *spot)) continue;
    const int opacity = spot->opacity() + 1;
    spot->set_opacity(opacity < kBuiltUp ? opacity : kOpaque);
  }
}

void show_air(const Rubbing& rubbing, bool blowing) {
  if (rubbing.air) rubbing.air->set_visible(blowing);
}

// The drag is ended first, so that the player no longer moves the tool while it goes home. The
// next step is raised only after the tool's way back.
void end_rubbing(RoomView& room, const Rubbing& rubbing) {
  room.finish_drag();
  room.arrows.HideAllArrow();
  // The bar can end the step before the last spot is worn through.
  for (const Node* spot : rubbing.spots) {
    // Spots already worn through had their burst in await_rubbing, so this gives one only to the
    // rest.
    if (spot->tag() != kDone) room.burst.ToolCompleteParticle(spot->position());
  }
  rubbing.left_behind.set({.opacity = kOpaque});
  show_air(rubbing, false);
  room.progress.ProgressPanel_Go(0.5);
  if (rubbing.tray) rubbing.tray->come_back_to(kTrayAfterWork);
  rubbing.tool->use->run(rubbing.tool->go_home(), room.out(rubbing.then, 0.2));
}

}  // namespace

Repair::Repair(RoomView& room, std::string_view background, Furniture furniture)
    : CloseUp(room, background), furniture_(std::move(furniture)) {}

// The furniture changes only once the close-up is open, so the player first sees it mended after
// zoom_out. The indicator over the object goes at the same moment.
void Repair::zoom_in(Seconds delay, const Action& then) {
  open(delay, sequence([this] { room_.current_indicator().set_visible(false); }, furniture_.mend, then));
}

// The close-up starts to close half a second into the flash. With a delay of 1, the flash starts
// at 1 and the closing at 1.5. The completion check waits another second so that the burst can be
// seen.
void Repair::zoom_out(Seconds delay) {
  room_.flash.FlashScreen(delay);
  close(delay + 0.5, sequence(room_.burst.at(furniture_.sprite), wait(1), [this] { room_.CompletionCheck(); }));
}

// The shade is added before the board, so that it dims the close-up and not the board itself.
PopUp::PopUp(RoomView& room, std::string_view board, Vec2 board_at)
    : room_(room),
      shade_(room.add_sprite("Exit_trans_JorbCooking.png", kScreenCentre, {.opacity = 0})),
      board_(room, board, {.background_at = board_at}) {}

void PopUp::open(Seconds delay, const Action& then) {
  shade_->run(wait(delay), fade_in(0.5));
  board_.open(delay, then);
}

void PopUp::close(Seconds delay, const Action& then) {
  shade_->run(wait(delay), fade_out(0.5));
  board_.close(delay, then);
}

void HandMethod(RoomView& room, Vec2 from, Vec2 to) { room.hand.OneWayHandMove(from, to); }

ToolTray* add_tray(RoomView& room, Vec2 rests_at, Vec2 waits_at) {
  return room.add<ToolTray>(ToolTrayOptions{.image = "tool_hand_Jorb.png",
                                            .rests_at = rests_at,
                                            .waits_at = waits_at,
                                            .aside = {0.3, Ease::BackIn},
                                            .back = {0.3, Ease::BackOut}});
}

// One tray can serve several tools, and the last one leaves it away from its starting place, so it
// is reset before each entry.
void bring_on_tray(RoomView& room, ToolTray* tray, const Tool* tool, Seconds delay, const Action& then) {
  tray->reset();
  room.bring_in({tray, tool->thumb}, delay, then);
}

Action tray_back(ToolTray* tray) {
  return [tray] { tray->come_back_to(kTrayAfterWork); };
}

void dismiss_tray(RoomView& room, ToolTray* tray, Seconds delay, const Action& then) {
  slide({tray}, -room.style.slide.travel, room.style.slide.out.silent(), delay, then);
}

// items_left is fixed when this is called, even if the action plays later, so the item in hand
// must already count as done.
Action again_or_out(RoomView& room, bool items_left, Out out) { return items_left ? room.again() : room.out(out); }

// The callbacks outlive this call and callers pass a temporary Rubbing, so they capture it by
// value. The room is captured by reference and must outlive the step.
void await_rubbing(RoomView& room, const Rubbing& rubbing) {
  const auto clear = [&room](Node& spot, std::size_t index) {
    spot.set_tag(kDone);
    room.arrows.HideArrow(index);
    room.burst.ToolCompleteParticle(spot.position());
  };
  const OpacityRub wear(room, {.spots = rubbing.spots,
                               .limit = kWornThrough,
                               .gain = rubbing.gain,
                               .done_at = rubbing.done_at,
                               .clip = rubbing.clip,
                               .on_contact = [rubbing] { show_air(rubbing, true); },
                               .on_cleared = clear});
  const auto hint = [&room, rubbing] {
    // Needs at least one spot still showing.
    HandMethod(room, rubbing.tool->position() + rubbing.grip, rubbing.spots.first_showing()->position());
  };
  const auto start = [&room, rubbing] {
    room.arrows.mark_showing(rubbing.spots);
    room.progress.ProgressPanel_Come();
  };
  const auto rub = [&room, rubbing, wear] {
    // With a tip, the room's marker does the rubbing, so its scale sets how wide the tool reaches.
    const Node& probe = rubbing.tip ? *room.TipMarker : *rubbing.tool->use;
    build_up(rubbing.left_behind, probe);
    if (wear.rub(probe)) end_rubbing(room, rubbing);
  };
  room.await_drag({.step = rubbing.step,
                   .tools = {rubbing.tool},
                   .lift = kLift,
                   .tip = rubbing.tip,
                   .tray = rubbing.tray,
                   .hint = hint,
                   .on_pick = start,
                   .on_move = rub,
                   .on_drop = [rubbing] { show_air(rubbing, false); }});
}

}  // namespace kitchen
