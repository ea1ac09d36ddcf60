/*
 * Builds the scrolling level buttons and passes the player's choice to the screen that owns the
 * list. The constructor loads the play counts first, because both the order and the badges depend
 * on them. Scrolling moves the thumb, and a finished tap sets LEVEL_NO before calling the owner's
 * function, which takes no argument and reads the level from there.
 */
#include "shell/level_list.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "shell/levels.h"
#include "shell/menu.h"

namespace {

std::array<int, MaxLevel> levels_in(LevelList::Order order) {
  std::array<int, MaxLevel> levels{};
  std::iota(levels.begin(), levels.end(), 1);
  if (order == LevelList::Order::LeastPlayedFirst) {
    // The level number breaks ties, which this sort would otherwise leave in no fixed order. If
    // level 1 was played twice and the others never, the order is 2 to 10, then 1.
    std::ranges::sort(levels, {}, [](int level) { return std::pair(LevelValue[level], level); });
  }
  return levels;
}

void add_badge(Button& button, bool visible) {
  // The byte \020 is part of these names.
  const std::vector<std::string> frames{"ani_frem\020_1_qev.png", "ani_frem\020_2_qev.png", "ani_frem\020_3_qev.png"};
  button.add_sprite(frames.front(), {120, 103}, {.visible = visible})->run(forever(animate(frames, 0.16)));
}

}  // namespace

LevelList::Layout LevelList::side_column() {
  Layout layout{.centre = {845, 384},
                .view = {257, 793},
                .content_height = 2590,
                .order = Order::LeastPlayedFirst,
                .track = {989, 384},
                .thumb = {.top = {988, 531}, .drop = 3.1F, .too_low = 234, .bottom = 235, .too_high = 531}};
  // The slots run from y 2450 for the first button down to 2450 - 255 * 9 = 155 for the last, all
  // within the content height of 2590.
  for (int k = 0; k < MaxLevel; ++k) layout.slots[k] = {128.5F, static_cast<float>(2450 - 255 * k)};
  return layout;
}

LevelList::LevelList(const Layout& layout, std::function<void()> open)
    : thumb_path_(layout.thumb), open_(std::move(open)) {
  read_play_counts();

  add_sprite("scroll_base_filnaqev.png", layout.track)->set_scale({1, 0.7F});
  thumb_ = add_sprite("scroll_use_filnaqev.png", layout.thumb.top);
  view_ = add<ScrollView>(layout.view, layout.content_height);
  view_->set_position(layout.centre);
  // The callback moves `thumb_` and reads `view_`, so both are set before it is registered.
  view_->on_scroll([this] { color_testScroll(); });

  const auto levels = levels_in(layout.order);
  for (int k = 0; k < MaxLevel; ++k) add_level_button(levels[k], layout.slots[k], layout.button_scale);
}

void LevelList::glide_from_bottom() {
  view_->jump_to_bottom();
  run(wait(0.3), [this] { view_->scroll_to_top(1); });
}

void LevelList::add_level_button(int level, Vec2 slot, float scale) {
  Button* button = add_button(view_->content(), "kitchen_filnaqev_" + std::to_string(level) + ".png", slot,
                              [this](Button& sender, TouchPhase phase) { OnButtonClick(sender, phase); });
  // The tag carries the level to OnButtonClick. The slot cannot, since the order may put any level
  // there.
  button->set({.scale = scale, .tag = level});
  add_badge(*button, LevelValue[level] <= 0);
}

void LevelList::OnButtonClick(const Button& sender, TouchPhase phase) {
  // `chosen_` is never cleared: a list takes one choice in its life, so the owner's function
  // cannot count or open twice.
  if (phase != TouchPhase::Ended || chosen_) return;
  chosen_ = true;
  audio::stop_all();
  LEVEL_NO = sender.tag();
  open_();
}

void LevelList::color_testScroll() {
  const Thumb& path = thumb_path_;
  // In the side column, 50 per cent gives 531 - 3.1 * 50 = 376. At 100 per cent the sum is 221,
  // which is under 234, so the thumb rests at 235.
  float y = path.top.y - path.drop * view_->percent();
  if (y <= path.too_low) y = path.bottom;
  if (y >= path.too_high) y = path.top.y;
  thumb_->set_position({path.top.x, y});
}
