/*
 * Slides a framed bar in and out, or just shows and hides it where it stands if there is no
 * `hidden_at`, and empties the bar between one use and the next.
 */
#include "rooms/kit/progress_panel.h"

#include <utility>

ProgressPanel::ProgressPanel(Node& room, ProgressPanelOptions options)
    : options_(std::move(options)),
      frame_(room.add_sprite(options_.frame,
                             options_.starts_at.value_or(options_.hidden_at.value_or(options_.shown_at)),
                             {.z = options_.z, .visible = options_.hidden_at.has_value()})),
      bar_(frame_->add<ProgressTimer>(options_.bar, Fill::Upward)) {
  bar_->set_position(options_.bar_at.value_or(Vec2{frame_->size().width / 2, frame_->size().height / 2}));
}

void ProgressPanel::ProgressPanel_Come(Seconds delay) {
  if (std::exchange(in_, true)) return;
  // Go leaves its emptying to the end of its slide, and stop_actions would drop it, so a panel
  // called back early is emptied here.
  empty_if_spent();
  frame_->stop_actions();
  frame_->run(wait(delay), options_.hidden_at ? options_.slide.to(options_.shown_at) : show());
}

void ProgressPanel::ProgressPanel_Go(Seconds delay) {
  if (!std::exchange(in_, false)) return;
  spent_ = true;
  frame_->stop_actions();
  frame_->run(wait(delay), options_.hidden_at ? options_.slide.to(*options_.hidden_at) : hide(),
              [this] { empty_if_spent(); });
}

void ProgressPanel::empty_if_spent() {
  if (std::exchange(spent_, false)) set_percentage(0);
}
