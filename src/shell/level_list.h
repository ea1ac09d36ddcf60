#pragma once

#include <array>
#include <functional>

#include "engine/engine.h"
#include "shell/game_state.h"

// The ten level buttons in a scroll view, with a thumb beside it and a badge on each room never opened.
class LevelList : public Layer {
 public:
  enum class Order { ByLevel, LeastPlayedFirst };

  struct Thumb {
    // Its place at the top of the list.
    Vec2 top;
    // How far it drops for each per cent scrolled.
    float drop;
    // At `too_low` or lower it is put at `bottom`; at `too_high` or higher, back at the top.
    float too_low;
    float bottom;
    float too_high;
  };

  struct Layout {
    Vec2 centre;
    Size view;
    float content_height;
    // Where the buttons go in the scrolled content, first to last.
    std::array<Vec2, MaxLevel> slots;
    Order order;
    float button_scale = 1;
    Vec2 track;
    Thumb thumb;
  };

  // One column down the right edge, least played first.
  static Layout side_column();

  // The first tap on a level stops all sound, sets LEVEL_NO and calls `open`. Later taps do nothing.
  LevelList(const Layout& layout, std::function<void()> open);

  // Shows the last levels for a moment, and glides up to the first.
  void glide_from_bottom();

 private:
  void add_level_button(int level, Vec2 slot, float scale);
  void OnButtonClick(const Button& sender, TouchPhase phase);
  void color_testScroll();

  Thumb thumb_path_;
  std::function<void()> open_;
  Sprite* thumb_;
  ScrollView* view_;
  bool chosen_ = false;
};
