// What the bathroom's five close-ups have in common: the zoom in and out, tools that slide in from the right, the tray,
// the hints and the way home.
#pragma once

#include "rooms/bathroom/steps.h"
#include "rooms/kit/close_up.h"

namespace bathroom {

// Tools wait this far right of where they work. Tile panels wait below.
inline constexpr Vec2 kFromRight{-500, 0};
inline constexpr Vec2 kFromBelow{0, 500};
// From a ToolCome to its hint and the first touch: the slide, and a breath.
inline constexpr Seconds kSettle = 1.1;
// Next to where the trays hold their tools; many hints start or end here.
inline constexpr Vec2 kByTheTray{895, 92};

// Where the hand's picture goes for its fingertip to be on a sprite.
inline Vec2 hand_on(const Node* node) { return node->position() + Vec2{50, -50}; }

// The parts of the room that every close-up uses.
struct Shared {
  // Every ToolCome puts these back where they wait.
  std::vector<ToolTray*> trays;
  // Plays a sound a little after a hit, with nothing else to do.
  Sprite* DelayCarrier = nullptr;
  int* CurrentObject = nullptr;
};

// A trowel, and the blob of cement that it tips out.
struct Trowel {
  Tool* tool = nullptr;
  Sprite* blob = nullptr;
  // The trowel's picture while it is held, and once it has tipped its load.
  std::string loaded;
  std::string empty;
};

// The object as the room shows it, and how it looks once mended: a new picture, or none.
struct Overlay {
  Sprite* sprite = nullptr;
  std::string mended;
};

class Repair : public CloseUp {
 public:
  // The tap on its indicator: the flash, and the zoom.
  void popup_open_method();

 protected:
  Repair(RoomView& room, Shared& shared, int number, std::string_view background, Overlay overlay);

  // The zoom has ended, and the indicator is gone.
  virtual void begin() = 0;
  // Back to the room, which shows the object mended; the finale follows if it was the last.
  void popup_close_method();

  // Rows of the ToolCome and ToolOut tables: these sprites show and slide in by `travel`, or slide back and hide. The
  // step that they are for is awaited at once, and takes its first touch when they have settled.
  void on_come(Come come, Nodes nodes, std::function<void()> await, Vec2 travel = kFromRight);
  void on_out(Come out, Nodes nodes, Vec2 travel = kFromRight);
  // What a row of ToolCome does with its sprites.
  void bring(const Nodes& nodes, Vec2 travel = kFromRight) const;
  Action come(Come come) const { return room_.come(come); }
  Action out(Come out) const { return room_.out(out); }

  // The close-up's own tray, which every ToolCome puts back where it waits.
  ToolTray* add_tray();
  // The way home after a hit: the tray comes back as the tool sets off.
  Action return_home(Tool& tool) const;

  // The trowel hops to `trowel_to` and tips out its cement, which drops from `blob_from` onto `onto`; `laid` runs as
  // it lands.
  void spread(const Trowel& trowel, Vec2 trowel_to, Vec2 blob_from, Vec2 onto, const Action& laid = {}) const;

  void move_hint(Vec2 from, Vec2 to) const { room_.hand.OneWayHandMove(from, to); }
  // From the tray to the first of these that is not done; none when all are.
  void hint_from_tray(const Sprites& targets) const {
    if (const Sprite* target = targets.first_opaque()) move_hint(kByTheTray, hand_on(target));
  }
  void tap_hint(const Node* node) const { room_.hand.HandTapEffect(hand_on(node)); }
  // A piece draws above everything while it is held, and is put back half a second after it is let go.
  static void lift(const Tool& piece) { piece.use->set_global_z(1); }
  void lower(const Tool& piece) const;

  Shared& shared_;
  ToolTray* tray_ = nullptr;

 private:
  int number_;
  Overlay overlay_;
};

// An open hand at the right of the screen, hidden where it waits.
ToolTray* add_hand_tray(Node& layer);
// The gulp of a bin as something lands in it: 0.7 s.
Action bin_gulp();

}  // namespace bathroom
