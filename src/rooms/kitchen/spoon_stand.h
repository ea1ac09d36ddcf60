// The spoon stand: change its two broken hooks, and hang the fallen utensils up again.
#pragma once

#include "rooms/kitchen/repair.h"

namespace kitchen {

class SpoonStand : public Repair {
 public:
  SpoonStand(RoomView& room, Furniture furniture);

 private:
  // How far a hook has come.
  enum Tag { kPulled = 100, kReplaced = 200, kTightened = 300 };

  void await_at_hooks(Step step, Tool* tool, Tag done, void (SpoonStand::*work)(Node& hook));
  void point_to_hook(const Tool& from, Tag done);
  Action work_at(Tool& tool, const Node& hook, const Action& grip = {});
  void pull(Node& hook);
  void bring_new_hooks(Seconds delay);
  void await_new_hook();
  void put_in(Tool& new_hook, Node& hook);
  void tighten(Node& hook);
  void await_utensil();
  void hang(Tool& utensil);

  // The broken hooks, which stand for the new ones once those are in.
  Sprites hooks_;
  ToolTray* tray_;
  Tool* plier_;
  Tools new_hooks_;
  Tool* wrench_;
  Tools utensils_;
};

}  // namespace kitchen
