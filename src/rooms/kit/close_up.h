// The zoomed view of one object, or a pop-up over it. The class of an object derives from it, and owns its steps:
//
//   Door::Door(RoomView& room) : CloseUp(room, "door_bg.png") {
//     hinge_ = add_sprite("hinge.png", {425, 273});
//     oil_ = room_.add_tool({.thumb = "oil_thumb.png", .use = "oil_use.png", .waits_at = {1915, 220}});
//     room_.on_come(Come::Door, [this] { open(0.5, [this] { bring_oil(); }); });
//   }
//
// While it is open, its points are the room's. What the room adds later, such as its tools, draws over it.
#pragma once

#include "rooms/kit/room_view.h"

struct CloseUpOptions {
  Vec2 background_at = kScreenCentre;
  int z = 0;
  // In place of the room's own.
  std::optional<Zoom> zoom;
};

class CloseUp {
 public:
  CloseUp(RoomView& room, std::string_view background, const CloseUpOptions& options = {});
  CloseUp(const CloseUp&) = delete;
  CloseUp& operator=(const CloseUp&) = delete;

  Sprite* add_sprite(std::string_view image, Vec2 position, const Look& look = {});
  // One at each point. A "%d" in the image counts from 1.
  Sprites add_sprites(std::string_view image, const std::vector<Vec2>& points, const Look& look = {});

  // `then` runs on the layer when the zoom has ended. A closing's `first` runs as its zoom starts, for what changes
  // under it.
  void open(Seconds delay = 0, const Action& then = {});
  void close(Seconds delay = 0, const Action& then = {}, const Action& first = {});

  Layer& layer() const { return *layer_; }
  Sprite& background() const { return *background_; }

 protected:
  RoomView& room_;

 private:
  Zoom zoom_;
  Layer* layer_;
  Sprite* background_;
};
