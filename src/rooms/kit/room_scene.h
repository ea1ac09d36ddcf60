// The base of every room and task scene: background, coin panel, banner check, touches, hints and rewards.
// Derive from StepScene, RoomView, HubScene or ProcessScene, which add a way of playing.
#pragma once

#include <map>

#include "rooms/kit/room_style.h"
#include "rooms/kit/work_sound.h"

// A callback that is offered some arguments, and may take all of them, the first, or none.
template <class First, class... Rest>
class Handler {
 public:
  Handler() = default;
  template <class Callback>
  requires std::invocable<Callback> || std::invocable<Callback, First> || std::invocable<Callback, First, Rest...>
  Handler(Callback callback)
      : callback_([callback]([[maybe_unused]] First first, [[maybe_unused]] Rest... rest) {
          if constexpr (std::invocable<Callback>) {
            callback();
          } else if constexpr (std::invocable<Callback, First>) {
            callback(first);
          } else {
            callback(first, rest...);
          }
        }) {}

  explicit operator bool() const { return callback_ != nullptr; }
  // An empty one does nothing.
  void operator()(First first, Rest... rest) const {
    if (callback_) callback_(first, rest...);
  }

 private:
  std::function<void(First, Rest...)> callback_;
};

class RoomScene : public Scene {
 public:
  ~RoomScene() override;

  // The chain of steps. Each object says what its own numbers mean, and may take the delay or not:
  //
  //   room.on_come(Come::Hammer, [this](Seconds delay) { bring_hammer(delay); });
  //   room.ToolCome(Come::Hammer);

  void on_come(StepNumber step, Handler<Seconds> arrival) { arrivals_[step.value] = std::move(arrival); }
  void on_out(StepNumber step, Handler<Seconds> departure) { departures_[step.value] = std::move(departure); }
  void ToolCome(StepNumber step, Seconds delay = 0) { arrivals_[step.value](delay); }
  void ToolOut(StepNumber step, Seconds delay = 0) { departures_[step.value](delay); }
  // The same, as lines of a script.
  Action come(StepNumber step, Seconds delay = 0);
  Action out(StepNumber step, Seconds delay = 0);

  // Runs `then` after a while. A wait on `background` does the same, and holds back Voices::Praise meanwhile.
  void after(Seconds delay, const Action& then) { run(wait(delay), then); }

  // The finger that last touched or moved, in the room's space.
  Vec2 TouchPoint() const { return to_local(touch_.location); }
  // The same finger, on the screen.
  const Touch& touch() const { return touch_; }
  // Whether that finger is inside the node's box, whatever layer the node is in.
  bool touches(const Node& node) const { return node.screen_box().contains(touch_.location); }

  // An unseen sprite like the TipMarker, to stand over a target.
  Sprite* add_hit_proxy(Vec2 position, float scale = 1);

  // Takes the hand away, and clicks.
  void Tap_Sound();
  // The sound of a tool that meets its target.
  void Intersects_Sound() const;

  const RoomStyle style;
  Sprite* const background;
  ProgressPanel progress;
  HintHand hand;
  HintArrows arrows;
  // Rides on the held tool where a step gives it a tip; otherwise free to stand as a target.
  Sprite* const TipMarker;
  WhiteFlash flash;
  SuccessBurst burst;
  WorkSound work_sound;
  // Items done in the current step, for the room to count with.
  int StepCounter = 0;

 protected:
  explicit RoomScene(RoomStyle room_style);

  // Every finger is heard. A cancelled one has ended.
  virtual void touch_began() = 0;
  virtual void touch_moved() = 0;
  virtual void touch_ended() = 0;

  coin_panal& coin_panel() const { return *coin_panel_; }

 private:
  coin_panal* coin_panel_;
  Touch touch_;
  std::map<int, Handler<Seconds>> arrivals_;
  std::map<int, Handler<Seconds>> departures_;
};
