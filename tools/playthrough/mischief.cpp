/*
 * Plays a restless child beside the script's finger, one driver step at a time. At each step
 * before_step switches between calm and wild spells, may start a prank in a wild one, and then
 * runs the deeds that have fallen due. Pranks with a spare finger go through plan_stroke, which
 * files the touch, its moves and its lift in plans_ under the step they are due; others act at
 * once on the script's finger or on the app. Pop-ups are closed in calm spells too, because the
 * player makes no gesture while one is open.
 */
#include "playthrough/mischief.h"

#include <array>

#include "playthrough/sight.h"

namespace playthrough {
namespace {

constexpr int kSecond = kStepsPerSecond;
// The script's finger is 0.
constexpr int kSpareFingers = 3;
// Outside the 1 to 3 that plan_stroke hands out, so closing a pop-up doesn't disturb a finger that
// a stroke is holding down.
constexpr int kClosingFinger = kSpareFingers + 1;

// The button that leads back to the room.
const Sprite* way_back() {
  // Each pop-up goes by a scene name of its own. Until its button can be found the result is null,
  // and the pop-up doesn't count as open.
  const std::string scene = scene_name();
  if (scene == "PlayArea_NewScreen") return find("close_button_fiuitqev.png");
  if (scene == "Exit_PopUp_Ad_View_New") return find("no_button_fiexitqev.png");
  return nullptr;
}

}  // namespace

bool pop_up_is_open() { return way_back() != nullptr; }

Mischief::Mischief(Driver& driver, std::uint32_t seed) : driver_(driver), dice_(seed) {
  // Half of the children sit still for the first moments of the intro.
  spell_ends_ = roll(0, 1) * roll(0, 12 * kSecond);
  driver_.watch(*this);
}

Mischief::~Mischief() {
  // Comes first, so that the steps below start no more pranks. Deeds still planned are dropped
  // with the object, which is why the app is brought back and the fingers are lifted here.
  driver_.unwatch(*this);
  driver_.foreground();
  for (int finger = 1; finger <= kSpareFingers; ++finger) driver_.up(finger);
  // A tap on the level button opens its pop-up a moment later.
  for (int i = 0; i < kSecond / 2; ++i) {
    close_pop_up();
    driver_.step();
  }
}

void Mischief::before_step() {
  if (++now_ >= spell_ends_) {
    wild_ = !wild_;
    spell_ends_ = now_ + roll(2 * kSecond, (wild_ ? 20 : 12) * kSecond);
  }
  // Noted before any prank, so that let_go_early knows where the finger is at this very step.
  if (driver_.is_down()) last_pressed_ = driver_.finger_at();
  // About two pranks a second. What a prank plans for 0 steps ahead still runs in this call, as
  // the loop over the plans comes after it.
  if (wild_ && roll(1, kSecond / 2) == 1) prank();
  while (!plans_.empty() && plans_.begin()->first <= now_) plans_.extract(plans_.begin()).mapped()();
  if (roll(1, kSecond / 3) == 1) close_pop_up();
}

Seconds Mischief::glance() { return roll(0, 1) * roll(0, kSecond) * kStepSeconds; }

void Mischief::prank() {
  // As often as they are listed.
  static constexpr std::array kPranks = {&Mischief::tap_twice,
                                         &Mischief::tap_twice,
                                         &Mischief::drum,
                                         &Mischief::drum,
                                         &Mischief::scribble,
                                         &Mischief::scribble,
                                         &Mischief::rest_on_button,
                                         &Mischief::rest_on_button,
                                         &Mischief::grab_what_moves,
                                         &Mischief::grab_what_moves,
                                         &Mischief::let_go_early,
                                         &Mischief::let_go_early,
                                         &Mischief::stray_to_edge,
                                         &Mischief::open_pop_up,
                                         &Mischief::go_to_background};
  (this->*kPranks[roll(0, kPranks.size() - 1)])();
}

// The strokes get different spare fingers, and the second may start before the first has lifted.
void Mischief::tap_twice() {
  const Vec2 point = roll(0, 1) == 0 ? last_pressed_ : on_something(false);
  plan_stroke(0, {point}, roll(0, 4));
  plan_stroke(roll(0, 15), {point}, roll(0, 4));
}

// Several fingers at once, or all but.
void Mischief::drum() {
  for (int taps = roll(2, 6); taps > 0; --taps) {
    plan_stroke(roll(0, 1) * roll(0, 40), {on_something(roll(0, 1) == 0)}, roll(0, 10));
  }
}

void Mischief::scribble() {
  plan_stroke(0, {on_something(false), anywhere(), on_something(false), on_an_edge()}, roll(4, 2 * kSecond));
}

void Mischief::grab_what_moves() { plan_stroke(0, {on_something(true), on_something(false)}, roll(1, kSecond)); }

// Skip while it is there; otherwise any button.
void Mischief::rest_on_button() {
  const Sprite* skip = find("skip_btn.png");
  std::vector<Vec2> buttons;
  for (const Sprite* sprite : all_sprites()) {
    const bool wanted = skip != nullptr ? sprite == skip : dynamic_cast<const Button*>(sprite) != nullptr;
    if (wanted && in_sight(*sprite)) buttons.push_back(sprite->screen_box().centre());
  }
  // If Skip is found but is not in sight, the list is empty and the finger rests anywhere.
  const Vec2 point = buttons.empty() ? anywhere() : buttons[roll(0, static_cast<int>(buttons.size()) - 1)];
  plan_stroke(0, {point, point + Vec2{3, 2}}, roll(1, 6 * kSecond));
}

// This also ends a rub, which goes on only while the script's finger is down. Half of the time a
// spare finger then carries on from the same point.
void Mischief::let_go_early() {
  if (!driver_.is_down()) return;
  driver_.up();
  if (roll(0, 1) == 0) plan_stroke(roll(0, 30), {last_pressed_, on_something(false)}, roll(1, 30));
}

void Mischief::stray_to_edge() { driver_.move(on_an_edge()); }

void Mischief::open_pop_up() {
  if (const Sprite* button = find(roll(0, 1) == 0 ? "game_button_fiuitqev.png" : "lvl_scrn_btn.png")) {
    plan_stroke(0, {button->screen_box().centre()}, 2);
  }
}

void Mischief::go_to_background() {
  driver_.background();
  // The app comes back only through this plan, so before_step has to go on being called meanwhile.
  plan(roll(1, kSecond), [this] { driver_.foreground(); });
}

void Mischief::close_pop_up() {
  if (const Sprite* button = way_back()) {
    driver_.down(button->screen_box().centre(), kClosingFinger);
    driver_.up(kClosingFinger);
  }
}

void Mischief::plan_stroke(int after, const std::vector<Vec2>& path, int held) {
  const int finger = 1 + strokes_++ % kSpareFingers;
  // The finger may still be down from an earlier stroke, since three fingers serve all strokes in
  // turn; so it is lifted before it touches again.
  plan(after, [this, finger, point = path.front()] {
    driver_.up(finger);
    // A touch on a pop-up could leave the room, and so could one on Next.
    if (!pop_up_is_open() && !next_is_showing()) driver_.down(point, finger);
  });
  const int legs = static_cast<int>(path.size()) - 1;
  // Spreads the legs evenly over the steps. With 3 legs and 10 steps, step 5 gives 15 / 10 = leg 1
  // and 15 % 10 = 5, so halfway along the second leg. As i stays below held, path[leg + 1] exists,
  // and a held of 0 never gets to the division.
  for (int i = 1; legs > 0 && i < held; ++i) {
    const int leg = i * legs / held;
    const float along = static_cast<float>(i * legs % held) / static_cast<float>(held);
    plan(after + i,
         [this, finger, point = path[leg] + (path[leg + 1] - path[leg]) * along] { driver_.move(point, finger); });
  }
  // Planned last: deeds of the same step run in the order they were added, so with a held of 0 the
  // finger still goes down before it lifts.
  plan(after + held, [this, finger] { driver_.up(finger); });
}

void Mischief::plan(int after, std::function<void()> deed) { plans_.emplace(now_ + after, std::move(deed)); }

// Both ends are included, so an index is rolled up to size - 1, and an empty list must be dealt
// with before.
int Mischief::roll(int low, int high) { return std::uniform_int_distribution(low, high)(dice_); }

Vec2 Mischief::anywhere() { return {static_cast<float>(roll(0, 1024)), static_cast<float>(roll(0, 768))}; }

Vec2 Mischief::on_an_edge() {
  const Vec2 point = anywhere();
  const auto side = static_cast<float>(roll(0, 1));
  return roll(0, 1) == 0 ? Vec2{side * kDesignSize.width, point.y} : Vec2{point.x, side * kDesignSize.height};
}

// Somewhere on a small thing in sight.
Vec2 Mischief::on_something(bool moving) {
  std::vector<Rect> boxes;
  for (const Sprite* sprite : all_sprites()) {
    if (!in_sight(*sprite) || (moving && sprite->running_actions() == 0)) continue;
    // Anything half as wide as the screen or wider is passed over, so that backgrounds don't draw
    // the touches.
    if (const Rect box = sprite->screen_box(); box.width < kDesignSize.width / 2) boxes.push_back(box);
  }
  if (boxes.empty()) return anywhere();
  const Rect box = boxes[roll(0, static_cast<int>(boxes.size()) - 1)];
  const Vec2 share = {static_cast<float>(roll(0, 100)) / 100, static_cast<float>(roll(0, 100)) / 100};
  // A sprite may hang over the edge, so the point is brought back onto the screen.
  return {std::clamp(box.x + box.width * share.x, 0.F, kDesignSize.width),
          std::clamp(box.y + box.height * share.y, 0.F, kDesignSize.height)};
}

}  // namespace playthrough
