#include "rooms/kit/close_up.h"

CloseUp::CloseUp(RoomView& room, std::string_view background, const CloseUpOptions& options)
    : room_(room),
      zoom_(options.zoom.value_or(room.style.zoom)),
      layer_(room.add<Layer>()),
      background_(layer_->add_sprite(background, options.background_at)) {
  layer_->set_position(kParkPoint);
  layer_->set({.z = options.z, .scale = 0, .visible = false});
}

Sprite* CloseUp::add_sprite(std::string_view image, Vec2 position, const Look& look) {
  return layer_->add_sprite(image, position, look);
}

Sprites CloseUp::add_sprites(std::string_view image, const std::vector<Vec2>& points, const Look& look) {
  return ::add_sprites(*layer_, image, points, look);
}

void CloseUp::open(Seconds delay, const Action& then) {
  layer_->run(wait(delay), place({0, 0}), show(), zoom_.in.to_scale(1), then);
}

void CloseUp::close(Seconds delay, const Action& then, const Action& first) {
  layer_->run(wait(delay), first, zoom_.out.to_scale(0), hide(), place(kParkPoint), then);
}
