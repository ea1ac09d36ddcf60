/*
 * Slides a tray between its resting place and out of sight; each call stops the last move first,
 * so that two never pull at once.
 */
#include "rooms/kit/tool_tray.h"

ToolTray::ToolTray(ToolTrayOptions options) : Sprite(options.image), options_(std::move(options)) { reset(); }

void ToolTray::step_aside() {
  stop_actions();
  run(options_.aside.to(options_.rests_at + options_.away));
}

void ToolTray::come_back_to(Vec2 point) {
  stop_actions();
  run(options_.back.to(point));
}

void ToolTray::reset() {
  stop_actions();
  set_position(options_.waits_at.value_or(options_.rests_at + options_.away));
}
