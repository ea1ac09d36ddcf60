#include "rooms/kit/fix_indicator.h"

FixIndicator::FixIndicator(Vec2 position) : Sprite("BV_c_fix_indicator.png") {
  set_position(position);
  set_visible(false);

  std::vector<Action> shapes;
  for (const Vec2 shape : {Vec2{0.95f, 1}, {1, 0.95f}, {1, 1}, {1.05f, 0.95f}, {0.95f, 1}, {1, 1}}) {
    shapes.push_back(scale_to(shape, 0.2));
  }
  run(forever(spawn(sequence(std::move(shapes)), sequence(rotate_to(-30, 0.6), rotate_to(60, 0.6)))));
}
