// The TV table: shut its four drawers, lock them with four keys and turn each, fit rubber guards on its four corners,
// and wipe the dust off its top.
#pragma once

#include "rooms/livingroom/area.h"

namespace livingroom {

class TvTable : public Area {
 public:
  TvTable(RoomView& room, Props& props);

 private:
  // Four drawers, or four keys, tapped in order: each tap arms the next.
  struct InTurn {
    Step step;
    Sprites targets;
    // Offered the target and its number.
    std::function<void(Sprite*, int)> act;
    Seconds burst_delay;
    Seconds next_after;
    Come then;
  };
  void await_in_turn(const InTurn& turn, Seconds delay);
  void bring_panel(const Tools& items, Seconds delay);
  void await_keys(Seconds delay);
  void lock(Tool& key);
  void await_rubber_edges(Seconds delay);
  void fit_edge(Tool& edge);
  void bring_tissue(Seconds delay);
  void wipe(Tool& tissue);

  Sprites rubber_shadows_;
  Sprites dust_;
  Sprites drawers_;
  Sprites keys_in_locks_;
  Sprite* panel_;
  Tools keys_;
  Tools rubber_edges_;
  Tool* tissue_;
};

}  // namespace livingroom
