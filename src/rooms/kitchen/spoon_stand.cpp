/*
 * Takes the player through four drags in a fixed order: pull the hooks, put in new ones, tighten
 * them, hang up the utensils. The constructor makes the pieces and registers the handlers; a
 * stage's last hit runs an Out, which leads to the next Come, until the last Out zooms away. The
 * sprites in hooks_ are the targets of the first three stages, and a tag for each stage tells
 * which are still to do. The handlers keep this, so the object must stay where it is while the
 * room can call them.
 */
#include "rooms/kitchen/spoon_stand.h"

#include <array>

namespace kitchen {
namespace {

constexpr std::array<Vec2, 2> kHookSeats{{{426, 608}, {777, 605}}};
// Indexed by a utensil's index, so the order must match the pictures and places given to
// add_pieces. With kUpToHook added, the first gives {272, 624}.
constexpr std::array<Vec2, 4> kHangingPoints{{{272, 524}, {425, 525}, {586, 512}, {776, 524}}};
// From the middle of a hanging utensil to its hook.
constexpr Vec2 kUpToHook{0, 100};

// One round takes 0.6 seconds and ends tilted at +angle, not upright, so a node that must be
// straight afterwards needs its rotation reset.
Action wobble(int times, float angle) {
  return repeat(times, rotate_to(-angle, 0.2), rotate_to(0, 0.2), rotate_to(angle, 0.2));
}

}  // namespace

SpoonStand::SpoonStand(RoomView& room, Furniture furniture) : Repair(room, "FKM_spoon_bg.png", std::move(furniture)) {
  hooks_ = add_sprites("FKM_break_hook.png", {{431, 581}, {782, 580}});
  tray_ = add_tray(room);
  plier_ = room.add_tool({.thumb = "FKM_plier_thumb.png",
                          .use = "FKM_plier_use_1.png",
                          .waits_at = {1855, 155},
                          .use_look = {.anchor = Vec2{0.4f, 0.9f}}});
  new_hooks_ = {room.add_tool({.thumb = "FKM_hook_fix.png", .waits_at = {1885, 189}}),
                room.add_tool({.thumb = "FKM_hook_fix.png", .waits_at = {1848, 156}})};
  wrench_ = room.add_tool({.thumb = "FKM_wrench_thumb.png",
                           .use = "FKM_wrench_use.png",
                           .waits_at = {1870, 165},
                           .use_look = {.anchor = Vec2{0.3f, 0.9f}}});
  utensils_ = room.add_pieces(add_sprites("FKM_StripItem_%d.png", {{107, 142}, {420, 64}, {312, 125}, {640, 40}}),
                              "FKM_ItemStuffUse_%d.png");

  room.on_come(Come::SpoonStand, [this](Seconds delay) {
    zoom_in(delay);
    bring_on_tray(room_, tray_, plier_, delay + 0.5,
                  [this] { await_at_hooks(Step::Plier, plier_, kPulled, &SpoonStand::pull); });
  });
  room.on_out(Out::Plier, room.departure({tray_, plier_->thumb}, Come::NewHooks));
  room.on_come(Come::NewHooks, [this](Seconds delay) { bring_new_hooks(delay); });
  // The new hooks stay in place, so just the tray leaves here; the plier and the wrench go off
  // together with it.
  room.on_out(Out::NewHooks, [this](Seconds delay) { dismiss_tray(room_, tray_, delay, room_.come(Come::Wrench)); });
  room.on_come(Come::Wrench, [this](Seconds delay) {
    bring_on_tray(room_, tray_, wrench_, delay,
                  [this] { await_at_hooks(Step::Wrench, wrench_, kTightened, &SpoonStand::tighten); });
  });
  room.on_out(Out::Wrench, room.departure({tray_, wrench_->thumb}, Come::Utensils));
  // Nothing has to slide in, as the utensils are pieces of the close-up already, so the delay goes
  // unused.
  room.on_come(Come::Utensils, [this] { await_utensil(); });
  room.on_out(Out::SpoonStand, [this](Seconds delay) { zoom_out(delay); });
}

void SpoonStand::await_at_hooks(Step step, Tool* tool, Tag done, void (SpoonStand::*work)(Node& hook)) {
  room_.await_drag({.step = step,
                    .tools = {tool},
                    .lift = {0, 200},
                    .tip = Vec2{0, 195},
                    .tray = tray_,
                    .targets = hooks_,
                    .done_tag = done,
                    .hint = [this, tool, done] { point_to_hook(*tool, done); },
                    .on_pick = [this, done] { room_.arrows.mark_pending(hooks_, done); },
                    .on_hit = [this, work](Tool&, std::size_t index) { (this->*work)(*hooks_[index]); }});
}

void SpoonStand::point_to_hook(const Tool& from, Tag done) {
  HandMethod(room_, from.position(), hooks_.first_pending(done)->position() + Vec2{0, 10});
}

// The tool takes hold of the hook, rocks it for two seconds, and goes home.
Action SpoonStand::work_at(Tool& tool, const Node& hook, const Action& grip) {
  const Action rock = repeat(2, rotate_to(-25, 0.3), rotate_to(0, 0.2), rotate_to(25, 0.3), rotate_to(0, 0.2));
  return sequence(hop_to(hook.position() + Vec2{-5, 0}), grip, room_.work_sound.looping("Screw Fitting_FKM.mp3"), rock,
                  room_.work_sound.stopping(), room_.burst.at(&hook), tray_back(tray_), tool.go_home());
}

void SpoonStand::pull(Node& hook) {
  room_.arrows.HideAllArrow();
  // Whether another hook is pending is decided now, while the sequence is being built, and not
  // when the plier is home. The first picture comes back after the way home, so the next pull
  // starts with it.
  plier_->use->run(work_at(*plier_, hook, change_image("FKM_plier_use_2.png")), change_image("FKM_plier_use_1.png"),
                   again_or_out(room_, hooks_.first_pending(kPulled) != nullptr, Out::Plier));
  // Runs on the hook beside the plier's own sequence. The wait of 0.5 and four wobbles of 0.6
  // seconds make it fly off about 2.9 seconds after the hit.
  hook.run(wait(0.5), wobble(4, 25), sound("DT_Dustbin_Catch.mp3"), spawn(move_by({0, -1000}, 1), rotate_by(360, 1)));
}

void SpoonStand::bring_new_hooks(Seconds delay) {
  tray_->reset();
  room_.bring_in({tray_, new_hooks_[0]->thumb, new_hooks_[1]->thumb}, delay, [this] {
    for (std::size_t k = 0; k < hooks_.size(); ++k) {
      hooks_[k]->set_image("FKM_hook_fix.png");
      hooks_[k]->set_position(kHookSeats[k]);
      // The pull left the rotation at 25 + 360 = 385 degrees, so it is set back. The hook stays
      // hidden until put_in shows it.
      hooks_[k]->set({.rotation = 0, .visible = false});
    }
    await_new_hook();
  });
}

// Either hook fits either seat. The tray stays for as long as a hook is left on it.
void SpoonStand::await_new_hook() {
  room_.await_drag({.step = Step::NewHooks,
                    .tools = new_hooks_,
                    .lift = kLift,
                    .tray = tray_,
                    .targets = hooks_,
                    .done_tag = kReplaced,
                    .hint = [this] { point_to_hook(*first_unplaced(new_hooks_), kReplaced); },
                    .on_pick = [this] { room_.arrows.mark_pending(hooks_, kReplaced); },
                    .on_hit = [this](Tool& new_hook, std::size_t index) { put_in(new_hook, *hooks_[index]); },
                    .tray_waits_for_last = true});
}

void SpoonStand::put_in(Tool& new_hook, Node& hook) {
  room_.arrows.HideAllArrow();
  // The tool hides one step before the hook sprite shows, so that the sprite takes its place and
  // tighten can go on working with hooks_.
  new_hook.use->run(
      hop_to(hook.position()), room_.burst.at(&hook), squash_pulse(), hide(), [&hook] { hook.set_visible(true); },
      again_or_out(room_, first_unplaced(new_hooks_) != nullptr, Out::NewHooks));
}

void SpoonStand::tighten(Node& hook) {
  room_.arrows.HideAllArrow();
  wrench_->use->run(work_at(*wrench_, hook),
                    again_or_out(room_, hooks_.first_pending(kTightened) != nullptr, Out::Wrench));
  // The wobble ends at +5 degrees; the last turn, which takes no time, sets the hook upright.
  hook.run(wait(0.5), wobble(3, 5), rotate_to(0, 0));
}

// Each has a hook of its own, and the TipMarker goes there when it is picked up.
void SpoonStand::await_utensil() {
  const auto hint = [this] {
    const Tool& utensil = *first_unplaced(utensils_);
    HandMethod(room_, utensil.position(), kHangingPoints[utensil.index] + kUpToHook);
  };
  // The marker is the drag's single target, so it has to move to the picked utensil's place before
  // a hit can count there. The arrow points 100 higher, at the hook.
  const auto mark_hook = [this](Tool& utensil) {
    room_.TipMarker->set_position(kHangingPoints[utensil.index]);
    room_.arrows.ArrowIndication(0, kHangingPoints[utensil.index] + kUpToHook);
  };
  room_.await_drag({.step = Step::Utensils,
                    .tools = utensils_,
                    .lift = kLift,
                    .targets = {room_.TipMarker},
                    .hint = hint,
                    .on_pick = mark_hook,
                    .on_hit = [this](Tool& utensil) { hang(utensil); }});
}

// It ends up in the close-up, so that it shrinks away with it.
void SpoonStand::hang(Tool& utensil) {
  const Vec2 point = kHangingPoints[utensil.index];
  // The thumb takes on the hanging looks and place at once, ahead of put_down, which is called
  // after the moving piece has hopped there.
  utensil.thumb->set_image(utensil.use->image());
  utensil.thumb->set_position(point);
  room_.arrows.HideAllArrow();
  utensil.use->run(
      hop_to(point), room_.burst.at(point), squash_pulse(), [&utensil] { utensil.put_down(); },
      again_or_out(room_, first_unplaced(utensils_) != nullptr, Out::SpoonStand));
}

}  // namespace kitchen
