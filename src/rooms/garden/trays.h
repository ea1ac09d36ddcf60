// What slides in from the right with a step's things on it. The three classes here each serve two areas.
#pragma once

#include "rooms/garden/steps.h"
#include "rooms/kit/room_view.h"

namespace garden {

// An empty layer that waits off the screen, for `bring_in`. While it is in, its points are the room's.
Layer* add_tray_layer(RoomView& room);

// Takes the pathway's broken tile and the fountain's garbage, as copies that lie between its two halves.
class DustbinTray {
 public:
  explicit DustbinTray(RoomView& room);

  void BinWobble() const;

  Layer* const layer;
  Sprite* const bin;
  Sprite* const tile;
  const Sprites garbage;

 private:
  Sprite* front_part_;
};

// A bucket in which either the pathway's trowel or the plant bed's stands.
class ClayTray {
 public:
  explicit ClayTray(RoomView& room);

  void bring(const Tool* trowel, Seconds delay);
  // The trowel goes back into the bucket, the bucket leaves, and `next` comes.
  void take_away(Tool* trowel, Come next);

  Tool* pathway_trowel;
  Tool* plant_trowel;

 private:
  RoomView& room_;
  Layer* layer_;
};

// The ToolTray that offers the hammer and the shears.
class ToolHand {
 public:
  explicit ToolHand(RoomView& room);

  // A tool that draws over the tray.
  Tool* add_tool(std::string thumb, std::string use, Vec2 waits_at);
  void bring(const Tool* tool, Seconds delay);
  // The tray comes back for the tool, and both leave: the tool to `exit`.
  void take_away(Tool* tool, Vec2 exit);

  ToolTray* const tray;

 private:
  RoomView& room_;
};

struct Trays {
  DustbinTray dustbin;
  ClayTray clay;
  ToolHand hand;
};

}  // namespace garden
