// The upright bar that fills while something is rubbed, welded or painted.
#pragma once

#include "rooms/kit/moves.h"

struct ProgressPanelOptions {
  std::string frame;
  std::string bar;
  // Inside the frame; its centre if not given.
  std::optional<Vec2> bar_at;
  int z = 100;
  Vec2 shown_at;
  // If not given, the panel does not slide: it is shown and hidden where it stands.
  std::optional<Vec2> hidden_at;
  // Where it first comes from, if that is not `hidden_at`.
  std::optional<Vec2> starts_at;
  Glide slide{0.3, Ease::BackOut};
};

class ProgressPanel {
 public:
  ProgressPanel(Node& room, ProgressPanelOptions options);

  // Does nothing while the panel is in.
  void ProgressPanel_Come(Seconds delay = 0);
  // Does nothing while it is out. The bar empties once the panel has left.
  void ProgressPanel_Go(Seconds delay = 0);

  float percentage() const { return bar_->percentage(); }
  void set_percentage(double percentage) { bar_->set_percentage(percentage); }
  void add(double gain) { set_percentage(percentage() + gain); }

 private:
  void empty_if_spent();

  ProgressPanelOptions options_;
  Sprite* frame_;
  ProgressTimer* bar_;
  bool in_ = false;
  // The bar still shows a step that is over.
  bool spent_ = false;
};
