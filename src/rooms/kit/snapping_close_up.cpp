/*
 * Scripts a close-up that appears and goes under a white flash. A slot is a pair of handlers on
 * the room: the arrival slides the nodes in and then awaits the drag, and the departure slides
 * them back by the opposite travel. When the object is done, leave() flashes, closes the view and
 * reports to the room's CompletionCheck.
 */
#include "rooms/kit/snapping_close_up.h"

namespace {

Nodes on_its_tray(const Drag& drag) {
  Nodes nodes = thumbs(drag.tools);
  if (drag.tray) nodes.insert(nodes.begin(), drag.tray);
  return nodes;
}

}  // namespace

void SnappingCloseUp::enter(const Action& first_step) {
  room_.current_indicator().set_visible(false);
  flash_open();
  room_.background->run(wait(1), first_step);
}

void SnappingCloseUp::flash_open() {
  room_.flash.FlashScreen();
  open(room_.style.flash.fade);
}

void SnappingCloseUp::flash_shut(Seconds delay, const Action& at_white) {
  room_.flash.FlashScreen(delay);
  close(delay + room_.style.flash.fade, {}, at_white);
}

void SnappingCloseUp::leave(const SnapEnding& ending) {
  // The praise keeps quiet while the background runs this, until the overview is back.
  Node& waits_on = ending.hushes_praise ? static_cast<Node&>(*room_.background) : room_;
  // The last wait ends a second after the flash starts, just as CompletionCheck brings back the
  // overview: with `flash_at` 2 and a `mend` that takes no time, both come at 3.
  waits_on.run(
      wait(ending.flash_at), [this] { room_.flash.FlashScreen(); }, ending.mend, wait(1));
  close(ending.gone_at.value_or(ending.flash_at + room_.style.flash.fade), {}, ending.as_it_goes);
  room_.CompletionCheck(ending.finale_at, ending.flash_at + 1);
}

Action SnappingCloseUp::take_in() {
  return with_node([this](Node& piece) { piece.move_under(layer(), 1); });
}

void SnappingCloseUp::bring(const Nodes& nodes, Drag drag, Vec2 travel) {
  const Glide& glide = room_.style.slide.in;
  drag.tip = drag.tip.value_or(Vec2{});
  drag.unlock_delay = kUnlockDelay;
  room_.hand.HideHand();
  room_.arrows.HideArrow(0);
  slide(nodes, travel, glide);
  // The last wait covers `unlock_delay`, so the background stays busy until the step takes a
  // touch.
  room_.background->run(
      wait(glide.time), [this, drag] { room_.await_drag(drag); }, wait(kUnlockDelay));
}

void SnappingCloseUp::add_slot(StepNumber slot, const ToolSlot& nodes, const Drag& drag) {
  room_.on_come(slot, [this, nodes, drag] { bring(nodes.comes, drag, nodes.travel); });
  room_.on_out(slot, [this, nodes] {
    const Glide& glide = room_.style.slide.out;
    audio::play(glide.sound);
    slide(nodes.goes, -nodes.travel, glide.silent());
  });
}

void SnappingCloseUp::offer_tool(StepNumber slot, const Drag& drag, Vec2 travel) {
  add_slot(slot, {.comes = on_its_tray(drag), .goes = on_its_tray(drag), .travel = travel}, drag);
}

void SnappingCloseUp::offer_part(StepNumber slot, const Drag& drag, Vec2 travel) {
  add_slot(slot, {.comes = on_its_tray(drag), .travel = travel}, drag);
}

Drag SnappingCloseUp::rubbing(OpacityRubOptions rub, Drag drag) {
  drag.on_pick = [this, on_pick = drag.on_pick](Tool& tool) {
    room_.progress.ProgressPanel_Come();
    on_pick(tool);
  };
  // `own` is copied before on_move is replaced, so it still holds the caller's on_move and on_hit.
  drag.on_move = [this, work = OpacityRub(room_, std::move(rub)), own = drag](Tool& tool) {
    own.on_move(tool);
    if (!work.rub(*room_.TipMarker)) return;
    // Clears holding_, so carry_along tests no targets after this and later moves of the finger
    // rub no more.
    room_.finish_drag();
    room_.progress.ProgressPanel_Go(0.5);
    own.on_hit(tool, 0);
  };
  return drag;
}

OpacityRubOptions SnappingCloseUp::rub_over(Node* proxy) {
  // 237 moves give 96.7 and 238 give 97.1, which passes 97.
  return {.spots = {proxy}, .limit = 10, .gain = 100.0 / 245, .done_at = 97};
}

Action SnappingCloseUp::leap_to(Vec2 point) { return jump_to(point, 1, {.height = 100}); }

Action SnappingCloseUp::hammer_blows(const std::string& clip) {
  const Action Hammer_Sound = sequence(wait(0.5), sound(clip));
  // Each blow is two pictures of 0.5 s, and the clip starts with the second one, at 0.5, 1.5 and
  // 2.5 s.
  return repeat(3, spawn(animate(frames("hammer_use_%dfitqev.png", 1, 2), 0.5), Hammer_Sound));
}

Action SnappingCloseUp::hand_back(Tool& tool, ToolTray* tray) {
  const Action tray_back = tray ? Action([tray] { tray->come_back(); }) : Action();
  return sequence(tray_back, tool.go_home({1}));
}

Action SnappingCloseUp::hand_over(StepNumber slot, StepNumber next) {
  // The second counts from the start of the departure, since out() just calls ToolOut and does not
  // wait for the slide.
  return sequence(room_.out(slot), wait(1), room_.come(next));
}
