// The photo frame: bin the old nail and the broken side, fit a new side, nail it and hammer it, and dust the photo.
#pragma once

#include "rooms/bedroom/repair.h"
#include "rooms/kit/opacity_rub.h"

namespace bedroom {

class PhotoFrame : public Repair {
 public:
  PhotoFrame(RoomView& room, Sprite* room_frame);

  // The close-up opens behind a white flash, and its first step begins.
  void FrameSetUp() { set_up({frame_, dust_, broken_strip_->thumb, old_nail_->thumb}, Come::Dustbin); }

 private:
  void bring_dustbin();
  void bin(Tool& part, Vec2 landing, Vec2 bottom, const Action& then);
  void bring_new_strip();
  void bring_nails();
  void await_nail(const std::function<void()>& hint);
  void place_nail(Tool& nail, std::size_t ring);
  void bring_hammer();
  void drive_nail(Tool& hammer, std::size_t nail);
  void bring_towel();
  void wipe(Tool& towel);

  ToolTray* tray_;
  Sprite* frame_;
  Sprite* dust_;
  Sprite* shadow_;
  Sprite* bin_;
  Tool* broken_strip_;
  Tools nails_;
  Sprites driven_;
  Sprites placed_;
  Tool* new_strip_;
  Tool* old_nail_;
  Sprite* bin_front_;
  Tool* hammer_;
  Tool* towel_;
  Sprites rings_;
  Sprite* strip_seat_;
  const Tool* last_nail_ = nullptr;
  // Which nails have been in a ring, and whether the tray has stepped aside for the nail that is held.
  std::array<bool, 2> seated_{};
  bool tray_aside_ = false;
  OpacityRub dust_wipe_;
};

}  // namespace bedroom
