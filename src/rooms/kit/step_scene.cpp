/*
 * Runs a scene as a chain of awaited touches. await_tap, await_drag and await_touch store
 * callbacks in awaited_, delay_start sets the step, its lock and its hint, and the touch methods
 * then call what is stored. For a step S, TouchStep is S while waiting, S + 1 once something is
 * held or tapped, and S + 2 after finish_drag. holding_ tells whether the finger has hold of
 * something, and a TouchLock other than 0 refuses new touches.
 */
#include "rooms/kit/step_scene.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kUnlockTimer = "touch_manage";

}  // namespace

// The state of one drag, shared by its callbacks and by the tool's way home, so that it outlives a
// change of awaited_.
struct StepScene::Carry {
  Drag drag;
  std::size_t held = 0;

  Tool& tool() const { return *drag.tools[held]; }
  // With `tray_waits_for_last` and 3 tools, the tray stays for the first two and moves for the
  // third, when just one is left unplaced.
  bool moves_tray() const {
    return drag.tray && (!drag.tray_waits_for_last || std::ranges::count(drag.tools, false, &Tool::placed) == 1);
  }
};

Tool* StepScene::add_tool(Node& parent, const ToolOptions& options) {
  return &tools_.emplace_back(parent, options, style.tool_return.glide);
}

Tools StepScene::add_pieces(const Sprites& sprites, std::string_view use, const Look& use_look) {
  Tools pieces;
  for (Sprite* sprite : sprites) {
    const std::size_t index = pieces.size();
    pieces.push_back(add_tool(
        {.piece = sprite, .use = numbered(use, static_cast<int>(index) + 1), .use_look = use_look, .index = index}));
  }
  return pieces;
}

void StepScene::bring_in(const Nodes& nodes, Seconds delay, const Action& then) {
  slide(nodes, style.slide.travel, style.slide.in, delay, then);
}

void StepScene::send_away(const Nodes& nodes, Seconds delay, const Action& then) {
  slide(nodes, -style.slide.travel, style.slide.out, delay, then);
}

Handler<Seconds> StepScene::departure(Nodes nodes, StepNumber next) {
  return [this, nodes = std::move(nodes), next](Seconds delay) { send_away(nodes, delay, come(next)); };
}

void StepScene::await_tap(Tap tap) {
  const auto began = [this, tap] {
    const auto tapped = std::ranges::find_if(tap.on, [this](const Node* node) { return touches(*node); });
    if (tapped == tap.on.end()) return false;
    // Set before `then`, which may await the next step and so set both anew.
    TouchStep = tap.step.value + 1;
    TouchLock = 1;
    answer_touch(tap.sound);
    tap.then(tapped - tap.on.begin());
    return false;  // A tap holds nothing.
  };
  awaited_ = std::make_shared<CustomTouch>(CustomTouch{.step = tap.step, .hint = tap.hint, .began = began});
  delay_start(tap.hint, tap.hint_delay, tap.unlock_delay);
}

void StepScene::await_drag(Drag drag) {
  const auto carry = std::make_shared<Carry>(Carry{std::move(drag)});
  awaited_ = std::make_shared<CustomTouch>(CustomTouch{.step = carry->drag.step,
                                                       .hint = carry->drag.hint,
                                                       .began = [this, carry] { return pick_up(*carry); },
                                                       .moved = [this, carry] { carry_along(*carry); },
                                                       .released = [this, carry] { let_go(carry); }});
  delay_start(carry->drag.hint, carry->drag.hint_delay, carry->drag.unlock_delay);
}

// The TipMarker becomes the target, so the drag must have no `tip`, which would move the marker
// with the finger. Without a hint of its own, the drag needs at least one tool.
void StepScene::await_carry(Vec2 target, Drag drag) {
  TipMarker->set_position(target);
  drag.targets = {TipMarker};
  if (!drag.hint) {
    drag.hint = [this, tool = drag.tools.front(), target] { hand.OneWayHandMove(tool->position(), target); };
  }
  await_drag(std::move(drag));
}

void StepScene::await_touch(CustomTouch custom) {
  awaited_ = std::make_shared<CustomTouch>(std::move(custom));
  await_again();
}

void StepScene::await_again(const std::function<void()>& hint) { delay_start(hint, 0, 0); }

Action StepScene::again() {
  return [this] { await_again(); };
}

void StepScene::delay_start(const std::function<void()>& hint, Seconds hint_delay, Seconds unlock_delay) {
  holding_ = false;
  TouchStep = awaited_->step.value;
  lock_for(unlock_delay);
  hand.after(hint_delay, hint);
}

void StepScene::finish_drag() {
  // The exchange makes a second call do nothing. TouchLock stays 1 from the pick-up, so no new
  // touch is taken until a later lock_for runs out.
  if (std::exchange(holding_, false)) TouchStep = awaited_->step.value + 2;
}

void StepScene::resume_drag() {
  holding_ = true;
  TouchStep = awaited_->step.value + 1;
}

void StepScene::lock_for(Seconds time) {
  TouchLock = 1;
  schedule_once(kUnlockTimer, time, [this] { touch_manage(); });
}

void StepScene::keep_locked() {
  unschedule(kUnlockTimer);
  TouchLock = 1;
}

void StepScene::touch_manage() { TouchLock = 0; }

void StepScene::answer_touch(const std::optional<std::string>& clip) {
  hand.HideHand();
  // No clip means the room's tap sound, and an empty name means silence.
  if (const std::string name = clip.value_or(style.tap_sound); !name.empty()) audio::play(name);
}

void StepScene::touch_began() {
  // A copy, because a callback may await the next step, and replacing awaited_ could destroy the
  // function that is running.
  const auto awaited = awaited_;
  if (TouchLock != 0 || !awaited || TouchStep != awaited->step.value || !awaited->began()) return;
  holding_ = true;
  TouchStep = awaited->step.value + 1;
  TouchLock = 1;
}

void StepScene::touch_moved() {
  const auto awaited = awaited_;
  if (holding_ && awaited->moved) awaited->moved();
}

void StepScene::touch_ended() {
  const auto awaited = awaited_;
  if (!holding_) return;
  // Comes before `released`, because let_go locks again for the tool's way home, and its delays
  // must win.
  await_again(nullptr);
  if (awaited->released) awaited->released();
}

bool StepScene::pick_up(Carry& carry) {
  const Drag& drag = carry.drag;
  const auto picked =
      std::ranges::find_if(drag.tools, [this](const Tool* tool) { return !tool->placed && touches(*tool->thumb); });
  if (picked == drag.tools.end()) return false;

  carry.held = picked - drag.tools.begin();
  answer_touch(drag.pick_sound);
  carry.tool().pick_up();
  if (carry.moves_tray()) drag.tray->step_aside();
  drag.on_pick(carry.tool());
  return true;
}

void StepScene::carry_along(Carry& carry) {
  const Drag& drag = carry.drag;
  carry.tool().intercept();
  Sprite& sprite = *carry.tool().use;
  const Vec2 point = TouchPoint() + drag.lift;
  // The point is in the room's space, so a tool with another parent needs it converted by way of
  // the screen.
  sprite.set_position(sprite.parent() == this ? point : sprite.parent()->to_local(to_screen(point)));
  if (drag.tip) TipMarker->set_position(TouchPoint() + *drag.tip);
  drag.on_move(carry.tool());
  // on_move may have finished the drag, as the one from rubbing() does.
  if (holding_) test_targets(carry);
}

void StepScene::test_targets(Carry& carry) {
  const Drag& drag = carry.drag;
  Tool& tool = carry.tool();
  const Node& probe = drag.tip ? *TipMarker : *tool.use;
  for (std::size_t k = 0; k < drag.targets.size(); ++k) {
    Node& target = *drag.targets[k];
    // With no `done_tag` the tag is compared with an empty optional, so no target is skipped for
    // it.
    if ((drag.paired && k != carry.held) || target.tag() == drag.done_tag || !overlap(probe, target)) continue;

    // Comes first, so that on_hit can await the next step or call resume_drag and have the last
    // word.
    finish_drag();
    if (drag.done_tag) target.set_tag(*drag.done_tag);
    if (drag.tools.size() > 1) tool.placed = true;
    if (!drag.quiet_hit) Intersects_Sound();
    drag.on_hit(tool, k);
    return;
  }
}

void StepScene::let_go(const std::shared_ptr<Carry>& carry) {
  const Drag& drag = carry->drag;
  const ToolReturn& how = drag.tool_return ? *drag.tool_return : style.tool_return;
  Tool& tool = carry->tool();

  tool.intercept();
  if (how.stops_work_sound) work_sound.stop();
  if (how.hides_arrows) arrows.HideAllArrow();
  if (carry->moves_tray()) drag.tray->come_back();
  tool.use->run(tool.go_home(how.glide), [carry, &tool] { carry->drag.on_home(tool); });
  delay_start(drag.retry_hint ? drag.retry_hint : drag.hint, how.hint_after.value_or(how.glide.time),
              how.unlock_after.value_or(how.glide.time));
  // Comes last, so that it can replace the hint and the lock that delay_start has just set.
  drag.on_drop(tool);
}
