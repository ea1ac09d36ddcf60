/*
 * Shows part of a sprite's picture by narrowing the part of the stamp that is drawn. Straight
 * fills need one crop and one draw, but a clockwise fill draws up to four quarters. progress_to()
 * animates the percentage that draw() reads.
 */
#include "engine/progress_timer.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/graphics/canvas.h"

namespace engine {
namespace {

// The quarters that the hand has passed are drawn whole, and the one that it is in is cut along it.
void draw_sweep(Canvas& canvas, Stamp stamp, float share) {
  const Vec2 half = stamp.part.centre();
  // Clockwise from the upper right, with y pointing up.
  const std::array<Vec2, 4> corners{{half, {half.x, 0}, {0, 0}, {0, half.y}}};
  const float angle = share * 2 * std::numbers::pi_v<float>;
  // The angle runs clockwise from straight up, hence sine for x and cosine for y.
  const Vec2 hand{std::sin(angle) * half.x, std::cos(angle) * half.y};

  float quarters_left = share * 4;
  for (const Vec2 corner : corners) {
    if (quarters_left <= 0) return;
    stamp.part = {corner.x, corner.y, half.x, half.y};
    // The hand turned a quarter anticlockwise points back over what it has swept. At a share of
    // 0.3, 1.2 quarters are left: the first is whole and the second is cut.
    if (quarters_left < 1) stamp.cut = HalfPlane{half, {-hand.y, hand.x}};
    canvas.draw(stamp);
    quarters_left -= 1;
  }
}

}  // namespace

void ProgressTimer::set_percentage(double percentage) {
  percentage_ = static_cast<float>(std::clamp(percentage, 0.0, 100.0));
}

void ProgressTimer::draw(Canvas& canvas, const Transform& to_screen) const {
  Stamp shown = stamp(to_screen);
  const Rect whole = shown.part;
  const float share = percentage_ / 100;
  const float width = whole.width * share;
  const float height = whole.height * share;
  switch (fill_) {
    case Fill::Rightward: shown.part = {0, 0, width, whole.height}; break;
    // Keeps the right edge: a width of 200 at 25% shows 50 from x = 150.
    case Fill::Leftward: shown.part = {whole.width - width, 0, width, whole.height}; break;
    case Fill::Upward: shown.part = {0, 0, whole.width, height}; break;
    case Fill::Downward: shown.part = {0, whole.height - height, whole.width, height}; break;
    case Fill::Clockwise: draw_sweep(canvas, shown, share); return;
  }
  canvas.draw(shown);
}

Action progress_to(float percentage, Seconds time) {
  return tween(time, Ease::Linear, [percentage](Node& node) -> Tween {
    auto* timer = dynamic_cast<ProgressTimer*>(&node);
    // Any other kind of node gets a tween that does nothing.
    if (!timer) return [](double) {};
    const double from = timer->percentage();
    const double to = percentage;
    return [timer, from, to](double way) { timer->set_percentage(std::lerp(from, to, way)); };
  });
}

}  // namespace engine
