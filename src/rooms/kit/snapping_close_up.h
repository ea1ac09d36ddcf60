// A close-up of the terrace or the play room, in a room of `snapping_style`: it is simply there when the flash fades.
// Its waits run on the room's background, so no praise is heard during them.
//
// Each tool has a numbered slot, which ToolCome and ToolOut take:
//
//   offer_tool(Slot::Hammer, {.step = Step::Hammer, .tools = {hammer}, .tray = tray, .targets = {nail}, .hint = ...,
//                             .on_hit = [=, this] {
//                               hammer->use->run(leap_to({581, 327}), hammer_blows("knock.mp3"), hand_back(*hammer,
//                               tray),
//                                                hand_over(Slot::Hammer, Slot::Sponge));
//                             }});
//   offer_tool(Slot::Sponge, rubbing(rub_over(proxy), {.step = Step::Sponge, .tools = {sponge}, .on_hit = ...}));
#pragma once

#include "rooms/kit/close_up.h"
#include "rooms/kit/opacity_rub.h"

inline constexpr Vec2 kFromRight{-1000, 0};
inline constexpr Vec2 kFromLeft{1000, 0};

// What ToolCome slides in by `travel`, and what ToolOut slides back. With nothing to take, ToolOut is only its sound.
struct ToolSlot {
  Nodes comes;
  Nodes goes;
  Vec2 travel = kFromRight;
};

// How an object ends. Times count from the call.
struct SnapEnding {
  Seconds flash_at = 0;
  // Gives the room's own picture its repaired look, as the flash starts.
  Action mend;
  // When the close-up goes, if not as the flash turns white.
  std::optional<Seconds> gone_at;
  // Changes the room as the close-up goes.
  Action as_it_goes;
  // If this is the last object.
  Seconds finale_at = 0;
  // The waits until the overview run on the room's background, so that no praise is heard meanwhile.
  bool hushes_praise = true;
};

class SnappingCloseUp : public CloseUp {
 public:
  using CloseUp::CloseUp;

  // At the tap on the indicator. `first_step` runs a second later.
  void enter(const Action& first_step);
  // For a pop-up over another close-up: the flash, and this is there under it; and the same to go. `at_white` runs
  // as the screen turns white, just before this goes.
  void flash_open();
  void flash_shut(Seconds delay, const Action& at_white = {});
  void leave(const SnapEnding& ending);

  // A line of a script: the piece that runs it has landed, and from now on belongs to this close-up and goes with it.
  Action take_in();

 protected:
  // A step takes a touch this long after its hint has started: its `unlock_delay`.
  static constexpr Seconds kUnlockDelay = 0.2;

  // Slides the nodes in, and then awaits the drag. The TipMarker is what hits; with no `tip` it is on the finger.
  void bring(const Nodes& nodes, Drag drag, Vec2 travel = kFromRight);
  void add_slot(StepNumber slot, const ToolSlot& nodes, const Drag& drag);
  // The usual slots: the drag's tool comes on its tray, if it has one. A tool leaves the same way; a part stays.
  void offer_tool(StepNumber slot, const Drag& drag, Vec2 travel = kFromRight);
  void offer_part(StepNumber slot, const Drag& drag, Vec2 travel = kFromRight);

  // Makes a rub or a weld of a drag: the bar comes at the pick-up and goes at the end, when `on_hit` is called.
  Drag rubbing(OpacityRubOptions rub, Drag drag);
  // The rub of 238 moves over one HitProxy. Add the pictures that change, and the sound.
  static OpacityRubOptions rub_over(Node* proxy);

  // Lines of a script.

  // How a thing that has hit gets to its place: 1 s.
  static Action leap_to(Vec2 point);
  // For a tool that is held as "hammer_use_1fitqev.png": three blows in 3 s.
  static Action hammer_blows(const std::string& clip);
  // The tray, if any, comes back, and the tool is home in 1 s.
  static Action hand_back(Tool& tool, ToolTray* tray = nullptr);
  // ToolOut, and a second later ToolCome.
  Action hand_over(StepNumber slot, StepNumber next);
};
