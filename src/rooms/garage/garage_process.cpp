/*
 * Stages the tools and the tray that the garage tasks share, and ends a task. await_tool notes a
 * ducking step in ducking_step_, and touch_began moves the tray 1000 aside while TouchStep equals
 * it. The wrapped on_drop brings the tray back by the same 1000, so the two moves must stay equal.
 */
#include "rooms/garage/garage_process.h"

#include <utility>

#include "rooms/kit/styles.h"

GarageProcess::GarageProcess(std::string background_image, coin_panal** coin_pointer)
    : StepScene(garage_style(std::move(background_image), coin_pointer)),
      tray(add_sprite("handThumb_lanto.png", kTrayParked)) {}

Tool* GarageProcess::add_tool_at(Vec2 home, ToolOptions options) {
  if (!std::exchange(tray_placed_, true)) tray->move_under(*this, 0);
  options.home = home;
  options.waits_at = home - style.slide.travel;
  return add_tool(options);
}

void GarageProcess::await_tool(Drag drag, Tray tray_rule) {
  if (drag.hint_delay == 0) drag.hint_delay = 1.1;
  if (tray_rule == Tray::Ducks) {
    ducking_step_ = drag.step.value;
    drag.on_drop = [this, own = drag.on_drop](Tool& tool) {
      tray->run(move_by({-1000, 0}, 0.2));
      own(tool);
    };
  }
  await_drag(std::move(drag));
}

void GarageProcess::send_tray_away(const Action& then) { send_away({tray}, 0, sequence(place(kTrayParked), then)); }

void GarageProcess::tray_calls_back(Seconds after, Seconds stay) {
  tray->run(wait(after), move_by({-1000, 0}, 0.2), wait(stay), move_by({1000, 0}, 0.2), place(kTrayParked));
}

// Pass 0.2 s more than to tray_calls_back: with 1 and 0.8, the tray has arrived when the thumbnail
// shows at 1 s, and both leave at 1.5 s.
Action GarageProcess::leaves_with_tray(Seconds after, const Action& then) {
  return sequence(wait(after), show(), wait(0.5), move_by({1000, 0}, 0.2), wait(0.6), then);
}

void GarageProcess::finish_task() {
  flash.FlashScreen();
  after(0.5, [this] { director().pop(*this); });
}

void GarageProcess::touch_began() {
  if (TouchLock == 0 && TouchStep == ducking_step_) tray->run(move_by({1000, 0}, 0.2));
  StepScene::touch_began();
}
