#include "rooms/kit/fix_indicator.h"

FixIndicator::FixIndicator(std::string_view image, Vec2 position) : Sprite(image) {
  set_position(position);
  set_visible(false);
  run(forever(spawn(slow_squash(), sequence(rotate_to(-30, 0.6), rotate_to(60, 0.6)))));
}
