// What the living room's five areas share: the hand at the left edge that holds their tools, the way in and out of a
// close-up or a pop-up, rubbing, and welding from one unseen end to the other.
#pragma once

#include "rooms/kit/close_up.h"
#include "rooms/kit/end_pairs.h"
#include "rooms/livingroom/steps.h"

namespace livingroom {

// Tools, panels and trays wait this far off the screen, and slide or rise in by it.
inline constexpr Vec2 kSlide{1000, 0};
inline constexpr Vec2 kRise{0, 1000};
// Most things are held this far above the finger, so that it does not hide them.
inline constexpr Vec2 kLift{0, 50};
// The hand's fingertip is at its top left: a hint that points at a thing aims this far to its lower right.
inline constexpr Vec2 kPointAt{30, -30};
// Tags of the things that are tapped, once they have been.
inline constexpr int kTapped = 200;

// What every area finds on the room.
struct Props {
  // The open hand at the left edge on which a tool waits. It ducks out to x -500 while the tool is held.
  ToolTray* tray;
  // Flecks of cobweb or dust, under the brush or the tissue.
  ParticleSystem* web_dust;
  // Sparks under the finger while a spring or a wire is welded.
  ParticleSystem* spark;
  // Turns round the spot where the screwdriver goes.
  HintRing* ring;
};

Props add_props(RoomView& room);

// How a tool let go in the window, a dropped shoe and the meter go home: each is back in 0.5 s, and taps come back at
// these moments.
ToolReturn window_return();
ToolReturn shoe_return();
ToolReturn meter_return();

// The wobble of a thing that lands, and its 0.5 s hop of the given height with a pop.
Action land(Vec2 point, float height);

// One move of a cloth, brush or dryer over a dirty spot: it fades by one while it is 30 or more, and the move after
// that wipes it away and counts it. Its rotation marks it counted. Returns whether this move counted it.
bool wear_spot(RoomScene& room, Node& spot, double gain);

// One move of a tool whose box is `probe` over spots that wear away. The arrow over a spot that it touches goes, each
// contact is offered to `on_contact`, and each spot bursts as it is counted on the StepCounter. Returns whether that
// has counted them all.
bool rub_over(RoomView& room, const Nodes& spots, const Node& probe, double gain,
              const std::function<void()>& on_contact);
// As a line of a script: the tray comes back to rest, from wherever it has ducked to.
Action ToolHandCome1(ToolTray* tray);
// The end of a rub: the sound stops, the bar is full, and the tool flies home as the tray comes back.
void end_rub(RoomView& room, ToolTray* tray, Tool& tool);

class Area : public CloseUp {
 protected:
  Area(RoomView& room, Props& props, std::string_view background);

  // The end of the area, after `delay`: the flash, the close-up shrinks, the overview takes taps half a second into
  // that, and a second later the area's marker bursts.
  void finish(Seconds delay);
  // Every step's arrival starts its count afresh, with the TipMarker at its own size.
  void on_come(Come step, std::function<void(Seconds)> arrival);

  // After `delay`, each node shows and travels by `distance` in 1 s; the first of them whooshes as it sets off, if
  // asked. The wait is the room's, so that the tray's own comings and goings meanwhile do not cancel it.
  void bring(const Nodes& nodes, Vec2 distance, Seconds delay, bool whoosh = true, const Action& then = {});
  // The same, back again; the nodes hide when they are gone, if asked.
  void take(const Nodes& nodes, Vec2 distance, Seconds delay, bool whoosh = true, bool hide_after = false);

  Props& props_;
};

// A board that opens over a close-up, on its light veil.
class PopUp : public CloseUp {
 public:
  PopUp(RoomView& room, std::string_view picture, Vec2 picture_at = kScreenCentre);

  // At once, with the flash; it is open a second later.
  void pop_up();
  // With the flash after `delay`.
  void pop_down(Seconds delay);
  bool is_open() const { return layer().scale() == Vec2{1, 1}; }
};

// Broken springs or wires, each welded by one stroke from one of its unseen ends to the other. A stroke starts only
// while the pop-up that shows them is open.
struct WeldOptions {
  Step step;
  // Until the hint and the first stroke.
  Seconds delay = 0;
  const PopUp* pop_up = nullptr;
  // Of the TipMarker that rides under the spark, and of the sparks.
  float marker_scale = 1;
  float spark_scale = 1;
  // Offered the pair whose end has just been touched.
  Handler<std::size_t> on_mark;
  // Offered the pair that has been joined; `last` when it was the last one.
  std::function<void(std::size_t pair, bool last)> on_join;
};

class Welding {
 public:
  Welding(RoomView& room, Props& props, const std::vector<EndPairs::Ends>& pairs, float end_scale);

  void await(WeldOptions options);

 private:
  bool start_stroke(const WeldOptions& options);
  void follow_finger(float spark_scale);
  void stroke(const WeldOptions& options);
  void end_stroke();

  RoomView& room_;
  Props& props_;
  EndPairs ends_;
};

}  // namespace livingroom
