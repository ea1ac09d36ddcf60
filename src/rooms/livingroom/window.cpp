/*
 * Plays the window's five steps: tightening the screw that straightens the curtain rod, binning
 * three dirty hooks, hanging three new ones and closing the two curtains. The constructor
 * registers the handlers, the Come handlers arm a drag or a tap, and the Out handlers slide things
 * away and call the next step. Both hook steps count to three in room_.StepCounter, which has to
 * start at zero. While a new hook is held, the tray and the hooks on it move aside, and they
 * return when it is dropped or when more hooks are left to hang.
 */
#include "rooms/livingroom/window.h"

namespace livingroom {
namespace {

// Where the new hooks sit on the tray.
constexpr std::array<float, 3> kHookTrayX{129, 165, 191};
// The x that the hooks on the tray go to while one is held, well to the left of their places.
constexpr float kTrayAside = -500;
// The curtains' tap hints are this far below their middles.
constexpr Vec2 kCurtainHint{0, -150};

// The height is read when the action is made, not when it runs. Moves made with it change x alone,
// so cutting one short leaves the height right for the next.
Action move_to_x(Node* node, float x) { return move_to({x, node->position().y}, 0.3); }

}  // namespace

// Places the window as it is found, with the rod fallen and the dirty hooks on it. The tools wait
// kSlide away and most are invisible until bring_screwdriver shows them.
Window::Window(RoomView& room, Props& props) : Area(room, props, "LRL_window_bg.png") {
  handle_ = add_sprite("LRL_fall_handle.png", {531, 359});
  left_curtain_ = add_sprite("LRL_left_curtain.png", {303, 303});
  // Never seen: the handle's picture shows the right curtain. Only its box is tapped.
  right_curtain_ = add_sprite("LRL_r_close_curtain.png", {759, 318}, {.visible = false});
  // The screw. tighten_screw later moves it 30 up and changes its picture.
  nail_ = add_sprite("LRL_nail_1.png", {270, 581});
  screwdriver_ = room.add_tool({.thumb = "LRL_scre_driver_thumb.png",
                                .use = "LRL_scre_driver_use_1.png",
                                .waits_at = Vec2{137, 183} - kSlide,
                                .look = {.z = 6, .rotation = 90, .visible = false},
                                .use_look = {.z = 10}});
  // The bin is two sprites at one position, with the front half at a higher z. They are moved and
  // pulsed together, or the halves would come apart.
  bin_back_ = add_sprite("LRL_dustbin_back_part.png", Vec2{109, 99} - kSlide, {.visible = false});
  bin_front_ = add_sprite("LRL_dustbin_front_part.png", Vec2{109, 99} - kSlide, {.z = 3, .visible = false});
  for (const Vec2 at : {Vec2{230, 504}, Vec2{298, 415}, Vec2{364, 427}}) {
    // The hook already hanging in the window is the piece to pick up, and the same picture at z 10
    // is what gets dragged. The index is the list's size before the push, so it runs 0, 1, 2.
    dirty_hooks_.push_back(room.add_tool({.piece = add_sprite("LRL_dirty_hook.png", at, {.z = 4}),
                                          .use = "LRL_dirty_hook.png",
                                          .use_look = {.z = 10},
                                          .index = dirty_hooks_.size()}));
  }
  // These x values are repeated in kHookTrayX, where ToolHandCome sends the hooks back to; change
  // both together.
  for (const Vec2 at : {Vec2{129, 190}, Vec2{165, 177}, Vec2{191, 169}}) {
    new_hooks_.push_back(room.add_tool({.thumb = "LRL_hook_fix.png",
                                        .use = "LRL_hook_fix.png",
                                        .waits_at = at - kSlide,
                                        .look = {.z = 9, .visible = false},
                                        .use_look = {.z = 10},
                                        .index = new_hooks_.size()}));
  }
  // Hidden shadows that show where a hook goes. hang_hook turns them into the hung hooks by
  // changing their picture.
  hook_places_ = add_sprites("LRL_hook_shadow.png", {{234, 502}, {304, 499}, {372, 499}}, {.z = 4, .visible = false});

  on_come(Come::Screwdriver, [this](Seconds delay) { bring_screwdriver(delay); });
  room.on_out(Out::Screwdriver, [this](Seconds delay) {
    take({props_.tray, screwdriver_->thumb}, kSlide, delay);
    room_.ToolCome(Come::DirtyHooks, delay + 1.3);
  });
  on_come(Come::DirtyHooks, [this](Seconds delay) { bring_dustbin(delay); });
  room.on_out(Out::DirtyHooks, [this](Seconds delay) {
    take({bin_back_, bin_front_}, kSlide, delay);
    room_.ToolCome(Come::NewHooks, delay + 1.3);
  });
  on_come(Come::NewHooks, [this](Seconds delay) { bring_new_hooks(delay); });
  room.on_out(Out::NewHooks, [this](Seconds delay) {
    // The front half of the bin has gone already; it only goes further.
    take({props_.tray, bin_front_}, kSlide, delay);
    room_.ToolCome(Come::LeftCurtain, delay + 1.3);
  });
  // A tap on the left curtain swaps its picture at once and calls the right curtain half a second
  // later.
  on_come(Come::LeftCurtain, [this](Seconds delay) {
    await_curtain(Step::LeftCurtain, left_curtain_, delay, [this] {
      left_curtain_->set_image("LRL_l_close_curtain.png");
      room_.ToolCome(Come::RightCurtain, 0.5);
    });
  });
  // The tap is on the unseen curtain's box, but the picture that changes is the handle's, since
  // that one shows the right curtain.
  on_come(Come::RightCurtain, [this](Seconds delay) {
    await_curtain(Step::RightCurtain, right_curtain_, delay, [this] {
      handle_->set_image("LRL_R_curtain_close.png");
      room_.ToolOut(Out::Window, 1);
    });
  });
  room.on_out(Out::Window, [this](Seconds delay) {
    // Everything that slid in is hidden before the area finishes. The tray belongs to the props
    // and not to the window, so a later user has to show it again, as TvTable does.
    Nodes{screwdriver_->thumb, bin_back_, bin_front_, props_.tray}.set({.visible = false});
    finish(delay);
  });
}

// Slides in the tray and screwdriver, then waits for the screwdriver to be dragged to the nail.
void Window::bring_screwdriver(Seconds delay) {
  bring({props_.tray, screwdriver_->thumb}, kSlide, delay, true, [this] {
    // The bin and the new hooks are made visible here as well, still kSlide away, so their own
    // steps have nothing to do but move them.
    Nodes{screwdriver_->thumb, bin_back_, bin_front_}.set({.visible = true});
    thumbs(new_hooks_).set({.visible = true});
  });
  // The ring marks the nail while the screwdriver is held. Dropping it hides the ring, and so does
  // tighten_screw on a hit.
  const auto ring_on_nail = [this] {
    props_.ring->set_position(nail_->position() + Vec2{20, 0});
    props_.ring->set_visible(true);
  };
  room_.await_drag({.step = Step::Screwdriver,
                    .tools = {screwdriver_},
                    .tray = props_.tray,
                    .targets = {nail_},
                    .hint =
                        [this] {
                          room_.hand.OneWayHandMove(screwdriver_->position(), {343, 540});
                        },
                    .on_pick = ring_on_nail,
                    .on_hit = [this](Tool& screwdriver) { tighten_screw(screwdriver); },
                    .on_drop = [this] { props_.ring->set_visible(false); },
                    .hint_delay = delay + 1,
                    .unlock_delay = delay + 1,
                    .tool_return = window_return()});
}

// Two seconds of turning draw the screw in, and the rod straightens.
void Window::tighten_screw(Tool& screwdriver) {
  props_.ring->set_visible(false);
  room_.work_sound.loop("Screw Fitting.mp3");
  screwdriver.use->set_position({294, 479});
  // Five rounds of 0.4 seconds make the two seconds that the nail waits below; change one and the
  // other must follow.
  screwdriver.use->run(repeat(5, animate({"LRL_scre_driver_use_2.png", "LRL_scre_driver_use_1.png"}, 0.4)));
  room_.burst.ToolCompleteParticle(nail_->position(), {.delay = 2.3});
  // Holds the tool by reference for two seconds, so it must be the lasting one behind
  // screwdriver_. The looped sound is stopped here and would otherwise go on.
  nail_->run(wait(2), [this, &screwdriver] {
    room_.work_sound.stop();
    nail_->set_position(nail_->position() + Vec2{0, 30});
    nail_->set_image("LRL_nail_2.png");
    handle_->set_image("LRL_fix_handle.png");
    // The screwdriver starts home at 2 + 0.3 seconds, just as the tray returns and the burst
    // plays. It needs half a second, so it is back at 2.8, before both are sent away at 3.2.
    screwdriver.use->run(wait(0.3), screwdriver.go_home({0.5, Ease::BackOut}));
  });
  room_.after(2.3, ToolHandCome1(props_.tray));
  room_.ToolOut(Out::Screwdriver, 3.2);
}

// Brings the bin in and lets the three dirty hooks be dragged to it in any order. The back half is
// the target, and the arrow stands 150 above it while a hook is held.
void Window::bring_dustbin(Seconds delay) {
  bring({bin_back_, bin_front_}, kSlide, delay);
  const auto hint = [this] {
    // Points at a hook that is still unplaced; when there is none, no hint is given.
    if (const Tool* hook = first_unplaced(dirty_hooks_)) {
      room_.hand.OneWayHandMove(hook->position() + Vec2{35, -10}, bin_back_->position());
    }
  };
  room_.await_drag({.step = Step::DirtyHooks,
                    .tools = dirty_hooks_,
                    .targets = {bin_back_},
                    .hint = hint,
                    .on_pick =
                        [this] {
                          room_.arrows.ArrowIndication(0, bin_back_->position() + Vec2{0, 150});
                        },
                    .on_hit = [this](Tool& hook) { bin_hook(hook); },
                    .hint_delay = delay + 1,
                    .unlock_delay = delay + 1,
                    .tool_return = window_return()});
}

void Window::bin_hook(Tool& hook) {
  room_.arrows.HideArrow(0);
  ++room_.StepCounter;
  Nodes{bin_back_, bin_front_}.run(squash_pulse());
  // The landing and the sound are separate runs, so the sound comes half a second after the hit
  // whatever the landing takes.
  hook.use->run(land(bin_back_->position() + Vec2{0, 100}, 80), hide());
  hook.use->run(wait(0.5), sound("HS_Dustbin_Catch.mp3"));
  room_.burst.ToolCompleteParticle(bin_back_->position(), {.delay = 1});
  // The third hook sends the bin away after 1.5 seconds. After the first and second the drag is
  // armed again at 1 second, when the burst plays.
  if (room_.StepCounter == 3) {
    room_.ToolOut(Out::DirtyHooks, 1.5);
  } else {
    hook.use->run(wait(1), room_.again());
  }
}

// The tray and the three hooks slide in together. Picking up a hook clears the tray away and shows
// the shadow with that hook's index; dropping it undoes both.
void Window::bring_new_hooks(Seconds delay) {
  bring({props_.tray}, kSlide, delay);
  bring(thumbs(new_hooks_), kSlide, delay, false);
  const auto hint = [this] {
    // Finds the first place that hang_hook has not tagged yet, so the hint moves on as places
    // fill.
    if (const Sprite* place = hook_places_.first_pending(kTapped)) {
      room_.hand.OneWayHandMove(new_hooks_[1]->position(), place->position() + Vec2{35, -10});
    }
  };
  const auto show_place = [this](Tool& hook) {
    ToolHandOut();
    hook_places_[hook.index]->set_visible(true);
  };
  const auto hide_place = [this](Tool& hook) {
    ToolHandCome();
    hook_places_[hook.index]->set_visible(false);
  };
  room_.await_drag({.step = Step::NewHooks,
                    .tools = new_hooks_,
                    .targets = hook_places_,
                    .paired = true,
                    .hint = hint,
                    .on_pick = show_place,
                    .on_hit = [this](Tool& hook, std::size_t place) { hang_hook(hook, place); },
                    .on_drop = hide_place,
                    .hint_delay = delay + 1,
                    .unlock_delay = delay + 1,
                    .tool_return = window_return()});
}

// The place comes from the hit. It is tagged before anything else, so the hint will not lead there
// again.
void Window::hang_hook(Tool& hook, std::size_t place) {
  Sprite* target = hook_places_[place];
  target->set_tag(kTapped);
  room_.arrows.HideArrow(0);
  ++room_.StepCounter;
  // The shadow is visible from the pick, so a new picture makes it the hung hook. The dragged
  // sprite is hidden first and then parked out of use.
  hook.use->run(land(target->position(), 80), hide(), [target, &hook] {
    target->set_image("LRL_hook_fix.png");
    hook.use->set_position(kParkPoint);
  });
  room_.burst.ToolCompleteParticle(target->position(), {.delay = 0.5});
  // After the third hook the tray stays aside, as it is about to leave anyway. Otherwise it is
  // called back at 0.2 seconds; the hooks' 0.3-second move then ends at 0.5, before the drag is
  // armed again at 0.6.
  if (room_.StepCounter == 3) {
    room_.ToolOut(Out::NewHooks, 1.3);
  } else {
    hook.use->run(wait(0.6), room_.again());
    room_.after(0.2, [this] { ToolHandCome(); });
  }
}

void Window::ToolHandOut() {
  props_.tray->step_aside();
  for (Tool* hook : new_hooks_) {
    // A return move may still be running when the next hook is picked up; it is stopped so that
    // two moves do not pull at one sprite.
    hook->thumb->stop_actions();
    hook->thumb->run(move_to_x(hook->thumb, kTrayAside));
  }
}

void Window::ToolHandCome() {
  props_.tray->come_back();
  for (Tool* hook : new_hooks_) {
    // A hung hook is now drawn at the window, so its copy must not slide back onto the tray. The
    // others go to the x for their index, such as 165 for hook 1.
    if (hook->placed) continue;
    hook->thumb->stop_actions();
    hook->thumb->run(move_to_x(hook->thumb, kHookTrayX[hook->index]));
  }
}

// Both curtains close through this method. The curtain is tagged kFinished while the tap is
// awaited and kTapped once it is tapped. `then` is copied for the later tap and runs at once, so
// the picture changes 0.3 seconds before the burst.
void Window::await_curtain(Step step, Sprite* curtain, Seconds delay, const std::function<void()>& then) {
  curtain->set_tag(kFinished);
  room_.await_tap({.step = step,
                   .on = {curtain},
                   .hint = [this, curtain] { room_.hand.HandTapEffect(curtain->position() + kCurtainHint); },
                   .then =
                       [this, curtain, then] {
                         curtain->set_tag(kTapped);
                         room_.burst.ToolCompleteParticle(curtain->position(), {.delay = 0.3});
                         then();
                       },
                   .hint_delay = delay,
                   .unlock_delay = delay});
}

}  // namespace livingroom
