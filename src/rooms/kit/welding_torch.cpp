/*
 * Builds a torch with hidden sparks on its held sprite, and wraps a caller's Drag so that a
 * pick-up starts the hum and the sparks before the caller's own `on_pick`.
 */
#include "rooms/kit/welding_torch.h"

WeldingTorch::WeldingTorch(StepScene& room, Vec2 waits_at, const Look& look, Vec2 nozzle)
    : room_(room),
      tool_(room.add_tool({.thumb = "thumbfitqev.png",
                           .use = "welding_machineqeeeevvvvv.png",
                           .waits_at = waits_at,
                           .look = look,
                           .use_look = {.z = look.z, .anchor = Vec2{0.05f, 0.7f}}})),
      sparks_(
          add_particles(*tool_->use, "4.0_W3_Welding.plist", nozzle, {.z = 5, .rotation = -170, .visible = false})) {}

Drag WeldingTorch::welding(Drag drag) const {
  drag.tools = {tool_};
  drag.tip = Vec2{-120, 160};
  // The old `on_pick` is copied into the capture before the assignment replaces it.
  drag.on_pick = [&room = room_, sparks = sparks_, on_pick = drag.on_pick](Tool& torch) {
    room.work_sound.loop("welding.mp3");
    sparks->set_visible(true);
    on_pick(torch);
  };
  return drag;
}
