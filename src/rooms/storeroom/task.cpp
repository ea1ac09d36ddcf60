/*
 * Holds the moves that the storeroom's tasks share. Most of them only bring, count or send away,
 * and leave the order of steps to the scene. The screwdriver is the fullest: turn_screw finds a
 * screw, counts it, plays the turning and lets after_item choose between going home and ending the
 * step.
 */
#include "rooms/storeroom/task.h"

#include <utility>

#include "rooms/kit/styles.h"

namespace storeroom {

RoomStyle style_of_task(std::string background, coin_panal** coin_pointer) {
  RoomStyle style = task_style(std::move(background), coin_pointer);
  style.burst.starts_latest = true;
  return style;
}

void put_out(ParticleSystem& effect) {
  effect.stop();
  effect.set_visible(false);
}

void Task::serve(TaskTool* tool, const Action& then) {
  bring_tray();
  bring_in({tool}, 0, then);
}

void Task::dismiss(TaskTool* tool, StepNumber next) { send_away({tray, tool}, sequence(wait(0.5), come(next))); }

void Task::hint_at(const TaskTool& tool, const Node* target) {
  if (target != nullptr) hint_to(tool, target->position());
}

// The drag ends before anything else, so the caller can run actions on the tool straight away.
// StepCounter is raised here but cleared elsewhere.
void Task::count_hit(Node& target, int tag) {
  finish_drag();
  target.set_tag(tag);
  ++StepCounter;
}

// The choice is made when the action is built, not when it runs, so count_hit must come first.
// With two screws, the first call sees 1 of 2 and returns the reward; the second sees 2 and
// returns the way out. The counter is cleared just before ToolOut, so the next step starts from 0.
Action Task::after_item(TaskTool& tool, std::size_t total, const Action& reward, StepNumber step) {
  const Action go_home = sequence([this, &tool] { ToolEnd(tool); }, wait(0.5));
  if (std::cmp_less(StepCounter, total)) return sequence(go_home, reward);
  return sequence(go_home, [this, &tool, step] {
    tool.set_tag(kFinished);
    StepCounter = 0;
    ToolOut(step);
  });
}

TaskTool* Task::add_screwdriver(const ScrewJob& job) {
  TaskTool* tool = add_tool({.thumb = "SV_screw_driver_thumb.png",
                             .use = "SV_screw_driver_use_1.png",
                             .home = {876.411f, 170.359f},
                             .lift = {0, 100},
                             .tip = {0, -40},
                             .held_z = job.held_z,
                             .moves_tray = true,
                             .on_move = [this, &job](TaskTool& screwdriver) { turn_screw(screwdriver, job); }});
  // Set afterwards because the hint needs the tool's own pointer, which add_tool has only now
  // returned.
  tool->options.hint = [this, tool, &job] { OneWayHand(*tool, job.screws); };
  return tool;
}

void Task::turn_screw(TaskTool& screwdriver, const ScrewJob& job) {
  const auto k = hits(job.screws);
  if (!k) return;
  Sprite* screw = job.screws[*k];
  count_hit(*screw);
  job.rings[*k]->set_visible(false);
  Intersects_Sound();
  // The screw runs its own action only after the screwdriver's three rounds, so it does not leave
  // while it is still being turned.
  screwdriver.run(
      place(job.work_points[*k]), hop_to(job.work_points[*k]), sound("Screw_Fitting.mp3"),
      repeat(3, animate(frames("SV_screw_driver_use_%d.png", 1, 2), 0.3)), [screw, &job] { screw->run(job.turned); },
      after_item(screwdriver, job.screws.size(), burst.at(screw->position()), job.step));
}

void Task::mark_screws(const ScrewJob& job) {
  job.screws.set({.tag = kPending});
  job.rings.set({.visible = true});
}

TaskTool* Task::add_loose_cover(std::string image, Vec2 position, int z, StepNumber next) {
  return add_tool({.thumb = std::move(image),
                   .home = position,
                   .starts_at = position,
                   .look = {.z = z, .tag = kDone},
                   .on_tap = [this, next](TaskTool& cover) {
                     const Action knock = sound("HS_Hammer.mp3");
                     cover.set_tag(kFinished);
                     // Two rounds of two knocks take 0.8 seconds, and then the cover falls.
                     cover.run(repeat(2, knock, rotate_to(5, 0.2), knock, rotate_to(-5, 0.2)), sound("tools_fall.mp3"),
                               move_by({0, -700}, 0.5), come(next));
                   }});
}

void Task::offer_tap(Node& target, Vec2 point, float rotation) {
  target.set_tag(kPending);
  hand.HandTapEffect(point, {.rotation = rotation});
}

Sprite* Task::add_dustbin(float x, int z) {
  Sprite* dustbin = add_sprite("SC_dustbin_back_part.png", {x, -500}, {.z = z});
  // The front is a child at z 2. drop_into puts rubbish at z 1, so it sinks between the bin's back
  // and front.
  dustbin->add_sprite("SC_dustbin_front_part.png", {dustbin->size().width / 2, dustbin->size().height / 2}, {.z = 2});
  return dustbin;
}

void Task::drop_into(Sprite& dustbin, Node& rubbish, const Action& then) {
  rubbish.move_under(dustbin, 1);
  // From here on, positions are the bin's own. The piece rises from 218.13 to 298.13, then drops
  // to 118.13 while it turns twice and shrinks to half.
  rubbish.set_position({140, 218.13f});
  rubbish.run(move_by({0, 80}, 0.2), spawn(move_by({0, -180}, 0.5), rotate_to(720, 0.5), scale_to(0.5f, 0.5)), hide(),
              then);
}

}  // namespace storeroom
