#pragma once

#include <functional>
#include <optional>

#include "engine/node.h"

namespace engine {

// A window onto a taller node, dragged up and down; it glides on when let go and bounces at the ends. It clips drawing
// and touches, and a drag that scrolls it cancels the button it began on. It starts at the top, anchored at its centre.
class ScrollView : public Node {
 public:
  ScrollView(Size view, float content_height);

  // What scrolls: add the items to this.
  Node& content() const { return *content_; }
  // Called whenever the content has moved.
  void on_scroll(std::function<void()> callback) { on_scroll_ = std::move(callback); }
  // 0 at the top and 100 at the bottom; beyond them in a bounce.
  float percent() const;
  void jump_to_bottom();
  // At an even speed. A finger interrupts it.
  void scroll_to_top(Seconds time);

  void begin_clip(Canvas& canvas, const Transform& to_screen) const override;
  void end_clip(Canvas& canvas) const override;
  bool admits_touch(Vec2 screen) const override;

 private:
  float top_y() const;
  float overshoot() const;
  void scroll_to(float y);
  bool grab(const Touch& touch);
  void drag(const Touch& touch);
  void glide();

  Node* content_;
  Node* front_ = nullptr;
  std::function<void()> on_scroll_;
  std::optional<int> finger_;
  float grabbed_at_ = 0;
  bool dragging_ = false;
  // Points a step.
  float speed_ = 0;
};

}  // namespace engine
