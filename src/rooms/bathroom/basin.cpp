/*
 * Leads the player through the basin repair as a chain of steps, each waiting for a drag or a tap
 * whose handler starts the next. The rod clears the drain, the hook empties the filter in a view
 * of its own, and wrench, bolt, lid and top come off and go back on in reverse order. Tools arrive
 * and leave through the pairs registered in the constructor, whose come callbacks wait for the
 * matching step. The wrench and the top each come twice, and top_fitted_ tells the visits apart.
 */
#include "rooms/bathroom/basin.h"

namespace bathroom {
namespace {

constexpr Vec2 kDirtyWater{512, 300};
constexpr Vec2 kTopSeat{513, 506};
// The new top waits on the tray, unseen, as the place to put the dirty one.
constexpr int kUnseen = 0;

const Zoom kFilterZoom{.in = {0.5, Ease::BackOut, "Benra_zoom_in_sfx.mp3"},
                       .out = {0.5, Ease::BackIn, "Benra_zoom_in_sfx.mp3"}};

// The wrench rocks on the bolt for two seconds.
Action rock() { return repeat(2, rotate_by(-25, 0.3), rotate_to(0, 0.2), rotate_by(25, 0.3), rotate_to(0, 0.2)); }

}  // namespace

Basin::Basin(RoomView& room, Shared& shared, Overlay overlay)
    : Repair(room, shared, 1, "BV_bfp_basin_fixing_part_bg.png", std::move(overlay)),
      filter_(room, "BV_bfp_trancepirit_nbg.png", {.zoom = kFilterZoom}) {
  dirty_water_ = add_sprite("BV_bfp_dirty_water.png", kDirtyWater);
  tap_ = add_sprite("BV_bfp_tap.png", {512, 475});
  tap_top_ = add_sprite("BV_bfp_phase_top_dirty.png", kTopSeat);
  lid_ = add_sprite("BV_bfp_tap_dhakkan.png", kTopSeat);
  bolt_ = add_sprite("BV_bfp_bolt.png", {513, 503});
  // Stays invisible and serves as the spot that await_drain() wants tapped.
  DrainProxy = add_sprite("CloseNormal.png", {512, 333}, {.scale = 3, .visible = false});
  ring_ = add_sprite("BV_bfp_round_indecator.png", {512, 508}, {.visible = false});
  add_tray();
  rod_ = room.add_tool(layer(), {.thumb = "BV_bfp_spoke_thumb.png",
                                 .use = "BV_bfp_spoke_use.png",
                                 .waits_at = {1333, 193},
                                 .look = {.visible = false}});
  wrench_ = room.add_tool(layer(), {.thumb = "BV_bfp_wrench_thumb.png",
                                    .use = "BV_bfp_wrench_use.png",
                                    .waits_at = {1350, 179},
                                    .look = {.visible = false},
                                    .use_look = {.anchor = Vec2{0.2f, 0.75f}}});
  // Its piece is the top already sitting on the tap, where the other tools have a thumb waiting by
  // the tray.
  dirty_top_ = room.add_tool(layer(), {.piece = tap_top_, .use = "BV_bfp_phase_thumb_dirty.png"});
  new_top_ = room.add_tool(
      layer(), {.thumb = "BV_bfp_phase_thumb_new.png", .waits_at = {1337, 219}, .look = {.visible = false}});

  filter_.add_sprite("BV_bfp_sink_filter.png", kScreenCentre);
  waste_ = filter_.add_sprites("BV_bfp_filter_waste_%d.png", {{435, 405}, {512, 456}, {589, 405}});
  // The filter view has a tray of its own, so the hook comes and goes with this one and not with
  // tray_.
  FilterTray = add_hand_tray(filter_.layer());
  hook_ = room.add_tool(filter_.layer(), {.thumb = "BV_bfp_waste_remover_thumb.png",
                                          .use = "BV_bfp_waste_remover_use.png",
                                          .waits_at = {1333, 163},
                                          .look = {.visible = false}});

  // Set going once; from then on await_wrench() and turn_bolt() merely show and hide the ring.
  ring_->run(forever(rotate_by(-25, 0.3), rotate_to(0, 0.2), rotate_by(25, 0.3), rotate_to(0, 0.2)));
  // swap_top() changes to this picture in the middle of play.
  preload_image("BV_bfp_phase_top_new.png");

  on_come(Come::Rod, {tray_, rod_->thumb}, [this] { await_rod(); });
  on_out(Come::Rod, {tray_, rod_->thumb});
  on_come(Come::Hook, {FilterTray, hook_->thumb}, [this] { await_hook(); });
  on_out(Come::Hook, {FilterTray, hook_->thumb});
  // top_fitted_ is read when the wrench arrives, not now: the first visit unscrews, and the one
  // after swap_top() tightens.
  on_come(Come::Wrench, {tray_, wrench_->thumb},
          [this] { await_wrench(top_fitted_ ? BasinStep::Tighten : BasinStep::Unscrew); });
  on_out(Come::Wrench, {tray_, wrench_->thumb});
  on_come(Come::Top, {tray_, new_top_->thumb}, [this] { top_fitted_ ? await_new_top() : await_dirty_top(); });
  // The dirty top goes out as well, because swap_top() has left it lying on the tray.
  on_out(Come::Top, {tray_, dirty_top_->use, new_top_->thumb});
}

void Basin::begin() { room_.ToolCome(Come::Rod); }

// The rod goes to the tap, and pokes the drain below it.
void Basin::await_rod() {
  room_.await_drag({.step = BasinStep::Rod,
                    .tools = {rod_},
                    .tray = tray_,
                    .targets = {tap_},
                    .hint =
                        [this] {
                          move_hint(kByTheTray, {617, 270});
                        },
                    .on_hit = [this] { clear_drain(); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

void Basin::clear_drain() {
  const Action poke = repeat(2, move_by({20, 20}, 0.5), move_by({-20, -20}, 0.5));
  // The jump and the poke take 0.5 + 2 * (0.5 + 0.5) = 2.5 seconds.
  rod_->use->run(jump_to({580, 400}, 0.5, {.height = 100}), poke, return_home(*rod_));
  dirty_water_->run(wait(0.5), room_.work_sound.looping("Effect_water.mp3"), scale_to(0, 2),
                    room_.work_sound.stopping());
  // The water is gone after 0.5 + 2 = 2.5 seconds, just as the poke ends, so this wait leaves the
  // rod 0.6 seconds for its way home before it is sent out.
  room_.run(wait(3.1), room_.burst.at(kDirtyWater), out(Come::Rod), wait(0.8), [this] { await_drain(); });
}

// A tap on the drain opens the filter under it.
void Basin::await_drain() {
  room_.await_tap({.step = BasinStep::Drain,
                   .on = {DrainProxy},
                   .hint =
                       [this] {
                         room_.hand.HandTapEffect({615, 275});
                       },
                   .then = [this] { filter_.open(0.1, come(Come::Hook)); }});
}

void Basin::await_hook() {
  room_.await_drag({.step = BasinStep::Waste,
                    .tools = {hook_},
                    .tray = FilterTray,
                    .targets = waste_,
                    .done_tag = kDone,
                    .hint =
                        [this] {
                          hint_from_tray({waste_[2], waste_[1], waste_[0]});
                        },
                    .on_hit = [this](Tool&, std::size_t lump) { hook_out(*waste_[lump]); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

// The hook's tip digs in; the lump shakes loose and drops away.
void Basin::hook_out(Node& lump) {
  lump.set_opacity(kUsed);
  ++WasteCount;
  const Action wiggle =
      repeat(2, spawn(move_by({5, 5}, 0.25), rotate_to(10, 0.25)), spawn(move_by({-5, -5}, 0.25), rotate_to(0, 0.25)));
  // The offset sets the hook's sprite up and to the right of the lump: for the one at (435, 405)
  // it jumps to (618, 517).
  hook_->use->run(jump_to(lump.position() + Vec2{183, 112}, 0.5, {.height = 100}), wiggle, hook_->go_home());
  lump.run(wait(0.5), room_.work_sound.looping("destination.mp3"),
           spawn(jump_by({}, 1, {.height = 5, .jumps = 2}), slow_squash()), room_.work_sound.stopping(),
           jump_by({0, -500}, 0.5, {.height = 100}));
  // Drops whatever the tray is still running, so that a wait left from the lump before cannot
  // bring it back too early.
  FilterTray->stop_actions();
  // By then the hook's jump of 0.5 and its wiggle of 2 * (0.25 + 0.25) are over, and it starts for
  // home.
  FilterTray->run(wait(1.5), [this] { FilterTray->come_back(); });

  // Must match the number of places given to waste_ in the constructor; with fewer lumps than this
  // the repair would never get past the filter.
  if (WasteCount < 3) {
    room_.after(2.1, room_.again());
    return;
  }
  room_.run(wait(2.1), room_.burst.at(kDirtyWater), out(Come::Hook));
  filter_.close(2.9, come(Come::Wrench));
}

void Basin::await_wrench(BasinStep step) {
  // Serves both visits of the wrench, and `step` decides in on_hit which way the bolt turns. The
  // ring is the target, but is seen only while the wrench is held.
  room_.await_drag({.step = step,
                    .tools = {wrench_},
                    .tray = tray_,
                    .targets = {ring_},
                    .hint =
                        [this] {
                          move_hint(kByTheTray, {609, 478});
                        },
                    .on_pick = [this] { ring_->set_visible(true); },
                    .on_hit = [this, step] { turn_bolt(step == BasinStep::Unscrew); },
                    .on_drop = [this] { ring_->set_visible(false); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

// Two half turns: the bolt rises out of the tap, or sinks back in.
void Basin::turn_bolt(bool loosen) {
  // The move is made twice, so the bolt travels 10 points in all, with opposite signs for
  // loosening and tightening.
  const Vec2 rise{0, loosen ? -5.f : 5.f};
  ring_->set_visible(false);
  // Rocking takes 2 * (0.3 + 0.2 + 0.3 + 0.2) = 2 seconds after the jump, the same as the bolt's
  // two turns after its wait, so both stop at 2.5.
  wrench_->use->run(jump_to({533, 501}, 0.5, {.height = 100}), rock(), return_home(*wrench_));
  bolt_->run(wait(0.5), room_.work_sound.looping("ScrewFitting.mp3"),
             repeat(2, spawn(rotate_by(90, 1), move_by(rise, 1))), room_.work_sound.stopping());
  // Loosening goes on to two taps, which lay the bolt and then the lid beside the tap before the
  // top is called for. Tightening is the last step of the repair and leads to
  // popup_close_method().
  const Action next = loosen ? sequence(wait(0.8),
                                        [this] {
                                          await_tap_on(BasinStep::BoltOff, bolt_, {650, 550}, [this] {
                                            await_tap_on(BasinStep::LidOff, lid_, {350, 550}, come(Come::Top));
                                          });
                                        })
                             : sequence(wait(1.1), [this] { popup_close_method(); });
  room_.run(wait(3.1), room_.burst.at(bolt_), out(Come::Wrench), next);
}

// A tap, and the part hops to its place; `next` follows a moment later.
void Basin::await_tap_on(BasinStep step, Sprite* part, Vec2 to, const Action& next) {
  // The handlers run after this call has returned, so they hold `part`, `to` and `next` by value;
  // a reference to `next` would outlive the caller's temporary.
  room_.await_tap({.step = step,
                   .on = {part},
                   .hint = [this, part] { tap_hint(part); },
                   .then =
                       [this, part, to, next] {
                         audio::play("jumping.mp3");
                         part->run(jump_to(to, 0.5, {.height = 100}));
                         // The hop lasts 0.5 seconds, so the next step begins 0.1 after the part
                         // has landed.
                         room_.after(0.6, next);
                       }});
}

void Basin::await_dirty_top() {
  // Changes the opacity and not the visibility; await_new_top() sets it back once the thumb is to
  // be dragged itself.
  new_top_->thumb->set_opacity(kUnseen);
  room_.await_drag({.step = BasinStep::DirtyTop,
                    .tools = {dirty_top_},
                    .targets = {new_top_->thumb},
                    .hint =
                        [this] {
                          move_hint({609, 478}, kByTheTray);
                        },
                    .on_hit = [this] { swap_top(); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

// The dirty top is left on the tray, and the tap's own top, unseen meanwhile, is the new one already.
void Basin::swap_top() {
  tap_top_->set_image("BV_bfp_phase_top_new.png");
  // Has to be set before the top comes again below: the come callback reads it, and would
  // otherwise ask for the dirty top a second time.
  top_fitted_ = true;
  dirty_top_->use->run(jump_to(new_top_->thumb->position(), 0.5, {.height = 100}));
  // Going out takes the dirty top away with the tray, and coming back brings only the tray and the
  // new one.
  room_.run(wait(0.6), out(Come::Top), wait(1.1), come(Come::Top));
}

void Basin::await_new_top() {
  new_top_->thumb->set_opacity(kOpaque);
  const auto fit = [this] {
    // The dragged top hides at 0.5 seconds, at the very moment the tap's own top shows in the same
    // place, so the two look like one.
    new_top_->use->run(jump_to(tap_top_->position(), 0.5, {.height = 100}), hide());
    tap_top_->run(wait(0.5), show());
    room_.run(wait(0.6), out(Come::Top), wait(0.8), [this] {
      // The lid goes on before the bolt, the reverse of how they came off. The wrench called for
      // after them finds top_fitted_ set and so tightens.
      await_tap_on(BasinStep::LidOn, lid_, kTopSeat, [this] {
        await_tap_on(BasinStep::BoltOn, bolt_, {513, 496}, come(Come::Wrench));
      });
    });
  };
  room_.await_drag({.step = BasinStep::NewTop,
                    .tools = {new_top_},
                    .tray = tray_,
                    .targets = {tap_top_},
                    .hint =
                        [this] {
                          move_hint(kByTheTray, {609, 478});
                        },
                    .on_hit = fit,
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

}  // namespace bathroom
