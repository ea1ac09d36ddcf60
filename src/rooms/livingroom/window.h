// The window: tighten the curtain rod's screw, bin three rusty hooks, hang three new ones, and draw both curtains.
#pragma once

#include "rooms/livingroom/area.h"

namespace livingroom {

class Window : public Area {
 public:
  Window(RoomView& room, Props& props);

 private:
  void bring_screwdriver(Seconds delay);
  void tighten_screw(Tool& screwdriver);
  void bring_dustbin(Seconds delay);
  void bin_hook(Tool& hook);
  void bring_new_hooks(Seconds delay);
  void hang_hook(Tool& hook, std::size_t place);
  // The tray ducks out with the hooks still on it, and comes back with those not yet hung.
  void ToolHandOut();
  void ToolHandCome();
  void await_curtain(Step step, Sprite* curtain, Seconds delay, const std::function<void()>& then);

  Sprite* handle_;
  Sprite* left_curtain_;
  Sprite* right_curtain_;
  Sprite* nail_;
  Tool* screwdriver_;
  Sprite* bin_back_;
  Sprite* bin_front_;
  Tools dirty_hooks_;
  Tools new_hooks_;
  Sprites hook_places_;
};

}  // namespace livingroom
