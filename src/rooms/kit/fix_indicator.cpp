#include "rooms/kit/fix_indicator.h"

FixIndicator::FixIndicator(Vec2 position) : Sprite("BV_c_fix_indicator.png") {
  set_position(position);
  set_visible(false);
  run(forever(spawn(slow_squash(), sequence(rotate_to(-30, 0.6), rotate_to(60, 0.6)))));
}
