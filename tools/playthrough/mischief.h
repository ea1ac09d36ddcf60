#pragma once

#include <cstdint>
#include <map>
#include <random>

#include "playthrough/driver.h"

namespace playthrough {

// A small child's other fingers. In wild spells it plays pranks beside the script's gestures and on them; in the calm
// spells between, the script can get on. It never leaves the room: it closes the pop-ups that it opens.
class Mischief : public Watcher {
 public:
  Mischief(Driver& driver, std::uint32_t seed);
  Mischief(const Mischief&) = delete;
  Mischief& operator=(const Mischief&) = delete;
  // Lifts its fingers, and leaves the room running.
  ~Mischief() override;

  void before_step() override;
  // How long the child looks before a gesture of the script: often not at all.
  Seconds glance();

 private:
  void prank();
  void tap_twice();
  void drum();
  void scribble();
  void grab_what_moves();
  void rest_on_button();
  void let_go_early();
  void stray_to_edge();
  void open_pop_up();
  void go_to_background();
  void close_pop_up();

  // Plans for a spare finger to go down `after` some steps, pass through `path`, and lift when `held` steps are over.
  void plan_stroke(int after, const std::vector<Vec2>& path, int held);
  void plan(int after, std::function<void()> deed);
  int roll(int low, int high);
  Vec2 anywhere();
  Vec2 on_an_edge();
  Vec2 on_something(bool moving);

  Driver& driver_;
  std::mt19937 dice_;
  std::int64_t now_ = 0;
  std::int64_t spell_ends_ = 0;
  bool wild_ = false;
  int strokes_ = 0;
  Vec2 last_pressed_ = kScreenCentre;
  std::multimap<std::int64_t, std::function<void()>> plans_;
};

// Whether the coin panel's list or exit pop-up is over the room.
bool pop_up_is_open();

}  // namespace playthrough
