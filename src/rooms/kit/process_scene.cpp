/*
 * Runs a task in which tools are picked up, carried to targets and sent home. A touch picks a
 * waiting tool or falls through to `touch_scenery`; a pick that starts a drag stores two callbacks
 * through `begin_drag`, and later moves and the lift only call these. `ToolEnd` is the common way
 * home, and brings back the tray that `pick_up` sent aside. A script that calls `finish_drag` cuts
 * off both callbacks, so it has to send the tool home itself, as `retire` does.
 */
#include "rooms/kit/process_scene.h"

#include <algorithm>
#include <utility>

ProcessScene::ProcessScene(RoomStyle room_style, Seconds tray_time)
    : RoomScene(std::move(room_style)),
      tray(add<ToolTray>(ToolTrayOptions{.image = "SV_tool_hand.png",
                                         .away = {500, 0},
                                         .waits_at = Vec2{1500, 98.059f},
                                         .aside = {tray_time},
                                         .back = {0.2}})) {}

TaskTool* ProcessScene::add_tool(TaskToolOptions options) {
  // The tray is made in the constructor, before any scenery, so it is put under the room again
  // here to come after that scenery at the same z.
  if (tools_.empty()) tray->move_under(*this, tray->z());
  // Its picture in the hand is ready before it is picked up.
  if (!options.use.empty()) preload_image(options.use);
  auto* tool = tools_.emplace_back(add<TaskTool>(std::move(options)));
  tool->set_position(tool->options.starts_at.value_or(Vec2{1500, tool->home().y}));
  tool->set(tool->options.look);
  return tool;
}

void ProcessScene::open() { flash.FlashScreen(0, {}, come(1)); }

void ProcessScene::bring_tray(Vec2 rest, Seconds delay) {
  tray->set_rest(rest);
  tray->run(wait(delay), style.slide.in.to(rest));
}

void ProcessScene::bring_in(const std::vector<TaskTool*>& tools, Seconds delay, const Action& then) {
  glide_in(tools, style.slide.in.silent(), delay, then);
}

void ProcessScene::bring_alone(TaskTool* tool, Seconds delay, const Action& then) {
  glide_in({tool}, style.slide.in, delay, then);
}

// All tools share one delay and one glide, so the last one listed can carry `then` and the hint
// for the whole group. An empty list runs neither.
void ProcessScene::glide_in(const std::vector<TaskTool*>& tools, const Glide& glide, Seconds delay,
                            const Action& then) {
  for (TaskTool* tool : tools) {
    const Action arrived = sequence(then, [this, tool] { show_hint(*tool); });
    tool->run(wait(delay), glide.to(tool->home()), tool == tools.back() ? arrived : Action());
  }
}

void ProcessScene::send_away(const Nodes& nodes, const Action& then) {
  slide(nodes, -style.slide.travel, style.slide.out, 0, then);
}

void ProcessScene::OneWayHand(const TaskTool& tool, const Nodes& targets, Vec2 offset) {
  hand.HideHand();
  const auto target = std::ranges::find(targets, kPending, &Node::tag);
  if (target != targets.end()) hint_to(tool, (*target)->position() + offset);
}

void ProcessScene::OneWayHand(const TaskTools& pieces, const std::vector<Vec2>& places) {
  hand.HideHand();
  const auto piece = std::ranges::find(pieces, kPending, &Node::tag);
  // Pieces and places are matched by index, so `places` must be at least as long as `pieces`.
  if (piece != pieces.end()) hint_to(**piece, places[piece - pieces.begin()]);
}

Sprites ProcessScene::add_rings(const std::vector<Vec2>& points, Vec2 offset, int z) {
  Sprites rings;
  for (const Vec2 point : points) {
    auto* ring = add<HintRing>("Tool_1_round.png", point + offset, Look{.z = z});
    ring->turn();
    rings.push_back(ring);
  }
  return rings;
}

std::optional<std::size_t> ProcessScene::hits(const Nodes& targets) const {
  for (std::size_t k = 0; k < targets.size(); ++k) {
    // The caller has to change the tag of a target it has dealt with, or the next move reports the
    // same one again.
    if (targets[k]->tag() == kPending && overlap(*TipMarker, *targets[k])) return k;
  }
  return std::nullopt;
}

void ProcessScene::ToolEnd(TaskTool& tool) {
  // The flag is cleared as it is read, so a second call does not bring the tray back twice.
  if (std::exchange(tool.sent_tray_aside_, false)) tray->come_back();
  tool.options.on_return(tool);
  // While this glide runs, `touch_began` does not pick the tool. It keeps its z and its picture
  // from the hand until it arrives.
  tool.run(style.tool_return.glide.to(tool.home()), [this, &tool] {
    tool.set({.z = tool.options.home_z});
    if (!tool.options.use.empty()) tool.set_image(tool.options.thumb);
    show_hint(tool);
    tool.options.on_home(tool);
  });
}

void ProcessScene::retire(TaskTool& tool, Seconds delay, StepNumber step) {
  // This comes first, so that the later lift of the finger does not start `ToolEnd` again. The tag
  // is set before `ToolEnd`, so the tool cannot be picked again once it is home.
  finish_drag();
  progress.ProgressPanel_Go();
  StepCounter = 0;
  tool.set_tag(kFinished);
  ToolEnd(tool);
  after(delay, out(step));
}

void ProcessScene::show_hint(const TaskTool& tool) {
  if (tool.options.hint) hand.after(0, tool.options.hint);
}

void ProcessScene::begin_drag(std::function<void()> moved, std::function<void()> released) {
  Dragging = true;
  moved_ = std::move(moved);
  released_ = std::move(released);
}

void ProcessScene::Popup_Close(Seconds delay) {
  schedule_once("Popup_Close", delay, [this] { director().pop(*this); });
}

void ProcessScene::touch_began() {
  // A second pick would strand the first where it is.
  if (Dragging) return;
  const auto picked = std::ranges::find_if(tools_, [this](const TaskTool* tool) {
    // Any running action rules a tool out, even one that leaves it in its place.
    return tool->tag() == kPending && tool->running_actions() == 0 && touches(*tool);
  });
  if (picked == tools_.end()) {
    touch_scenery();
  } else {
    pick_up(**picked);
  }
}

void ProcessScene::pick_up(TaskTool& tool) {
  const TaskToolOptions& options = tool.options;
  Tap_Sound();
  if (options.moves_tray && StepCounter >= options.moves_tray_from) {
    tool.sent_tray_aside_ = true;
    tray->step_aside();
  }
  // A tapped tool starts no drag, so no lift will send it home. If it moved the tray aside, its
  // script has to call `ToolEnd` to bring that back.
  if (options.on_tap) {
    options.on_tap(tool);
    return;
  }

  tool.set({.z = options.held_z});
  if (!options.use.empty()) tool.set_image(options.use);
  begin_drag(
      [this, &tool] {
        // With a lift of {0, 100} and a tip of {0, -40}, a finger at {500, 300} puts the tool at
        // {500, 400} and the marker at {500, 360}. The marker is set before `on_move`, because
        // `hits` reads it there.
        tool.set_position(TouchPoint() + tool.options.lift);
        TipMarker->set_position(tool.position() + tool.options.tip);
        tool.options.on_move(tool);
      },
      [this, &tool] { ToolEnd(tool); });
  // The tool has not yet jumped to the finger here: its position and the marker change with the
  // first move.
  options.on_pick(tool);
}

void ProcessScene::touch_moved() {
  if (Dragging) moved_();
}

void ProcessScene::touch_ended() {
  if (std::exchange(Dragging, false)) released_();
}
