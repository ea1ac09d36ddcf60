// A whole room: the intro, then the choice of one broken object after another, then the finale.
//
//   Shed::Shed() : RoomView(shed_style()) {
//     Sprite* door = add_sprite("door.png", {300, 400});
//     add_object({.indicator = {310, 420}, .tap_area = door, .open = come(Come::Door)});
//     ...                                 // the close-ups, which draw over the room and its indicators
//     start_intro({.text = "...", .narration = "shed.mp3"});
//   }
//
// A repair ends by calling CompletionCheck.
#pragma once

#include "rooms/kit/fix_indicator.h"
#include "rooms/kit/room_intro.h"
#include "rooms/kit/step_scene.h"

struct BrokenObject {
  Vec2 indicator;
  // What the player taps; the indicator itself if not given.
  const Node* tap_area = nullptr;
  // Runs at the tap, with touches locked.
  Action open;
};

class RoomView : public StepScene {
 public:
  // The indicator of the object chosen last. The room hides it at its own moment.
  FixIndicator& current_indicator() const { return *objects_[current_].indicator; }

  // An object is mended: the finale follows if it was the last, and otherwise the overview, each after its delay, or
  // in this very step with none.
  void CompletionCheck(Seconds finale_delay = 0, Seconds overview_delay = 0);

 protected:
  using StepScene::StepScene;

  // Where tap areas overlap, the object added first wins. Each can be chosen once.
  FixIndicator* add_object(BrokenObject object);
  // Last in the constructor. When the intro ends, the indicators show and the overview begins.
  void start_intro(RoomIntroOptions options);
  void await_choice();
  // The RoomFinale, and the Next button.
  virtual void ViewComplete();

 private:
  struct Object {
    FixIndicator* indicator;
    const Node* tap_area;
    Action open;
    bool chosen = false;
  };

  void choose();

  std::vector<Object> objects_;
  std::size_t current_ = 0;
  std::size_t objects_done_ = 0;
  std::optional<RoomIntro> intro_;
};
