/*
 * Scrolls a tall content node behind a clipped view by changing its y, which runs from top_y(),
 * zero or negative, at the top to 0 at the bottom. Fingers reach grab() and drag() through a node
 * in front of the content, and the scheduled glide() carries their speed on and pulls an overshoot
 * back. Once built, the view moves its content through scroll_to(), so that the callback hears of
 * it.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <limits>

#include "engine/director.h"
#include "engine/graphics/canvas.h"

namespace engine {
namespace {

// A small finger wobbles: up to this many points, it is still a tap.
constexpr float kTapSlop = 16;
// Shares kept, or taken, in each step.
constexpr float kGlideKeep = 0.94F;
constexpr float kBounceKeep = 0.6F;
constexpr float kSpringBack = 0.2F;
constexpr float kAtRest = 0.3F;

}  // namespace

ScrollView::ScrollView(Size view, float content_height) : content_(add<Node>()) {
  set_size(view);
  set_anchor({0.5, 0.5});
  // At least as tall as the view, so that top_y() is not positive and the clamp in overshoot() has
  // its bounds in order.
  content_->set_size({view.width, std::max(content_height, view.height)});
  content_->set_position({0, top_y()});

  // Buttons swallow, so the finger is followed from in front of them; what is left of it stops at the view itself.
  front_ = add<Node>();
  front_->set_z(std::numeric_limits<int>::max());
  front_->listen({
      .began = [this](const Touch& touch) { return grab(touch); },
      .moved = [this](const Touch& touch) { drag(touch); },
      .ended = [this](const Touch&) { finger_.reset(); },
  });
  listen({.began = [this](const Touch& touch) { return shown() && admits_touch(touch.location); }, .swallows = true});
  schedule("glide", 0, [this] { glide(); });
}

// With top_y() at -600, a y of -150 gives 100 * (1 - 0.25) = 75. Content that just fits would
// divide by zero, and counts as 0.
float ScrollView::percent() const { return top_y() == 0 ? 0 : 100 * (1 - content_->position().y / top_y()); }

void ScrollView::jump_to_bottom() { scroll_to(0); }

void ScrollView::scroll_to_top(Seconds time) {
  if (finger_) return;
  speed_ = 0;
  content_->stop_actions();
  content_->run(tween(time, Ease::Linear, [this](Node& content) -> Tween {
    return
        [this, from = content.position().y](double t) { scroll_to(std::lerp(from, top_y(), static_cast<float>(t))); };
  }));
}

void ScrollView::begin_clip(Canvas& canvas, const Transform& to_screen) const {
  canvas.push_clip(to_screen.apply(Rect{0, 0, size().width, size().height}));
}

void ScrollView::end_clip(Canvas& canvas) const { canvas.pop_clip(); }

bool ScrollView::admits_touch(Vec2 screen) const { return screen_box().contains(screen); }

float ScrollView::top_y() const { return size().height - content_->size().height; }

// Signed: with top_y() at -600, a y of 20 gives 20, -610 gives -10, and anything between the ends
// gives 0.
float ScrollView::overshoot() const {
  const float y = content_->position().y;
  return y - std::clamp(y, top_y(), 0.F);
}

void ScrollView::scroll_to(float y) {
  content_->set_position({0, y});
  if (on_scroll_) on_scroll_();
}

bool ScrollView::grab(const Touch& touch) {
  // One finger at a time: a second is refused until the first has ended.
  if (finger_ || !shown() || !admits_touch(touch.location)) return false;
  finger_ = touch.id;
  grabbed_at_ = touch.location.y;
  dragging_ = false;
  speed_ = 0;
  content_->stop_actions();
  return true;
}

void ScrollView::drag(const Touch& touch) {
  if (!dragging_) {
    if (std::abs(touch.location.y - grabbed_at_) <= kTapSlop) return;
    dragging_ = true;
    director().input().take_touch(touch.id, *front_);
  }
  speed_ = to_local(touch.location).y - to_local(touch.previous_location).y;
  // Past an end, the content lags behind the finger.
  if (overshoot() != 0) speed_ /= 2;
  scroll_to(content_->position().y + speed_);
}

void ScrollView::glide() {
  const float beyond = overshoot();
  // A finger held still also wears the speed down, so letting go after a pause does not fling the
  // content.
  speed_ *= finger_ || beyond != 0 ? kBounceKeep : kGlideKeep;
  if (std::abs(speed_) < kAtRest) speed_ = 0;
  if (finger_ || (speed_ == 0 && beyond == 0)) return;
  // From 10 points beyond, with no speed left, it goes to 8, then 6.4, and under 1 straight to the
  // end.
  scroll_to(content_->position().y + speed_ - (std::abs(beyond) < 1 ? beyond : beyond * kSpringBack));
}

}  // namespace engine
