// The two choices of look that end the pot's and the bed's repairs. Both panels share one backing and five slots; a
// tap tries a design on the room's pot or bed sheet, and the tick confirms the last one tried.
#pragma once

#include "rooms/bedroom/steps.h"
#include "rooms/kit/room_view.h"

namespace bedroom {

// The flower pots, and the bed sheets: the number of a panel in the stored unlocks.
enum class Panel { Pots = 1, Sheets = 2 };

class DesignPanels {
 public:
  // `offer_video` is called with the panel of a locked design that was tapped.
  DesignPanels(RoomView& room, Sprite* pot, Sprite* sheet, std::function<void(Panel)> offer_video);

  // Takes a touch on the tick, before anything else does. Returns whether it did.
  bool press_done();
  // All five designs of a panel are free from now on.
  void unlock(Panel panel);

 private:
  struct Designs {
    Panel panel;
    Step step;
    // The room's pot or bed sheet, which shows the design.
    Sprite* object;
    std::string image;
    Sprites thumbs;
    Sprites badges;
  };

  Designs& designs(Panel panel) { return panel == Panel::Pots ? pots_ : sheets_; }
  void raise(Designs& designs);
  void tap(Designs& designs, std::size_t design);
  void apply(Designs& designs, int design);

  RoomView& room_;
  std::function<void(Panel)> offer_video_;
  Sprite* backing_;
  Designs pots_;
  Designs sheets_;
  Sprite* done_;
  // From the moment a design is applied until the tick is pressed.
  bool done_armed_ = false;
  Designs* raised_ = nullptr;
};

}  // namespace bedroom
