/*
 * Drives a room to its end by choosing gestures from a script and making them with the driver's
 * finger. Player::play_until repeats one round until its condition holds or time runs out: choose
 * a gesture, wait a glance, check the choice again, make it. Around that, play_room judges how the
 * room ended, and play_house walks the menus from room to room. A failure is a text handed up
 * through the return values, and the first one ends the run.
 */
#include "playthrough/player.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "playthrough/mischief.h"
#include "shell/game_state.h"

namespace playthrough {
namespace {

// A calm player watches the hint before following it.
constexpr Seconds kGlance = 0.8;
constexpr Seconds kCalmLimit = 900;
// Longer than the calm limit, as pranks interrupt gestures and cost time. Both count the driver's
// seconds from the start of play_until.
constexpr Seconds kMischiefLimit = 3000;
// Ends a rub whose work is never done, so that play_until gets to check its own limit.
constexpr Seconds kLongestRub = 60;
// Steps between two looks at a scene in which there was nothing to do.
constexpr int kLookEvery = 4;

class Player {
 public:
  // made_at_ is sized from script_, not from the parameter, which has been moved from by then; so
  // script_ must stay declared before made_at_. The -1 puts a gesture that was never made before
  // all that were.
  Player(Driver& driver, Script script, const PlayOptions& options)
      : driver_(driver), script_(std::move(script)), order_(options.order), made_at_(script_.gestures.size(), -1) {
    if (options.mischief) mischief_ = std::make_unique<Mischief>(driver, *options.mischief);
  }

  Failure play_until(const When& reached) {
    const Seconds limit = driver_.time() + (mischief_ ? kMischiefLimit : kCalmLimit);
    while (!reached.holds()) {
      if (driver_.time() > limit) return "stuck " + whereabouts();
      const Gesture* gesture = choose();
      if (gesture == nullptr) {
        driver_.step(kLookEvery);
        continue;
      }
      const Seconds glance = mischief_ ? mischief_->glance() : kGlance;
      // During the glance the goal may be reached, or a prank may change the room. The gesture is
      // made only if the goal is still open and a second choice gives the same row; otherwise the
      // loop starts over.
      if (!driver_.wait_until(reached.holds, glance) && choose() == gesture) make(*gesture);
    }
    return std::nullopt;
  }

 private:
  static bool is_for_now(const Gesture& gesture) {
    const auto found = [](const Spot& spot) { return spot.find().has_value(); };
    const Stroke& stroke = gesture.stroke;
    // A rub needs just one of its spots, because scrub passes over those that are gone, while a
    // drag needs all of them. A tap has none, which passes as all. A rub without any spots is
    // never chosen, and scrub relies on that when it divides by their number.
    return gesture.when.holds() && found(stroke.from) &&
           (stroke.scrub_while.holds ? std::ranges::any_of(stroke.through, found)
                                     : std::ranges::all_of(stroke.through, found));
  }

  const Gesture* choose() const {
    // Under a pop-up or while the director stands still a touch would be wasted, so the player
    // waits.
    if (pop_up_is_open() || !director().animating()) return nullptr;
    std::optional<std::size_t> oldest;
    for (std::size_t i = 0; i < script_.gestures.size(); ++i) {
      // The comparison is strict, so among rows made equally long ago the first in the table wins;
      // at the start, when all stand at -1, that is table order. With rows 0 and 2 ready, made at
      // 40 s and never, row 2 is chosen. A gesture that didn't work therefore can't keep the
      // others from their turn.
      if ((!oldest || made_at_[i] < made_at_[*oldest]) && is_for_now(script_.gestures[i])) oldest = i;
    }
    if (oldest) return &script_.gestures[*oldest];
    for (const int object : order_) {
      // A room of four objects has no fifth.
      if (object > static_cast<int>(script_.openings.size())) continue;
      if (is_for_now(script_.openings[object - 1])) return &script_.openings[object - 1];
    }
    return nullptr;
  }

  void make(const Gesture& gesture) {
    // An opening is not among these rows, so it matches none and leaves no time behind.
    for (std::size_t i = 0; i < made_at_.size(); ++i) {
      if (&script_.gestures[i] == &gesture) made_at_[i] = driver_.time();
    }
    latest_.push_back(gesture.name);
    if (latest_.size() > 4) latest_.pop_front();
    trace({"gesture", {{"name", gesture.name}}});

    const Stroke& stroke = gesture.stroke;
    // A drag is aimed before the pick-up changes what is in sight.
    std::vector<std::optional<Vec2>> path;
    for (const Spot& spot : stroke.through) path.push_back(spot.find());
    driver_.down(stroke.from.find().value_or(Vec2{}));
    driver_.step(2);
    if (stroke.scrub_while.holds) {
      scrub(stroke);
    } else {
      for (const auto& point : path) driver_.slide(point.value_or(Vec2{}), stroke.points_a_step);
      if (!path.empty()) trace_mark("work");
    }
    driver_.up();
    // Gives the room a step to act on the lift before the next choice.
    driver_.step();
  }

  void scrub(const Stroke& stroke) {
    const Seconds limit = driver_.time() + kLongestRub;
    const auto going = [&] { return driver_.is_down() && driver_.time() < limit && stroke.scrub_while.holds(); };
    for (std::size_t turn = 0; going(); ++turn) {
      if (const auto point = stroke.through[turn % stroke.through.size()].find()) {
        driver_.slide(*point, stroke.points_a_step);
        if (turn == 0) trace_mark("work");
        // Asked again, because the slide took time: the work may be done by now, or a prank may
        // have lifted the finger.
        if (going()) driver_.wiggle(12);
      } else {
        // Time has to pass even when a spot is gone, or the loop would never come to its limit.
        driver_.step();
      }
    }
  }

  std::string whereabouts() const {
    std::string text = "in " + scene_name() + " at " + std::to_string(static_cast<int>(driver_.time())) + " s";
    // Addresses are compared, not names, since the same gesture can be in the list twice. It reads
    // like ", after: fill crack 1; fill crack 2".
    for (const std::string& name : latest_) text += (&name == &latest_.front() ? ", after: " : "; ") + name;
    return text;
  }

  Driver& driver_;
  Script script_;
  std::array<int, 5> order_;
  std::vector<Seconds> made_at_;
  std::deque<std::string> latest_;
  std::unique_ptr<Mischief> mischief_;
};

Failure check_ending(const Driver& driver, const Script& script, int cheers) {
  if (const auto missing = driver.traced("missing", "name"); !missing.empty()) return "missing " + missing.front();
  for (const std::string& clip : driver.looping_clips()) {
    if (clip != "MM_Bg.mp3" && std::ranges::count(script.lasting_loops, clip) == 0) return clip + " is left looping";
  }
  // Counts the cheers of this room alone, so both none and two are failures.
  if (cheers != 1) return std::to_string(cheers) + " finales";
  return std::nullopt;
}

Failure await_scene(Driver& driver, const std::string& name) {
  if (!driver.wait_until([&] { return scene_name() == name; }, 90))
    return "stuck in " + scene_name() + " before " + name;
  return std::nullopt;
}

// Lets the screen settle, and taps a picture on it.
Failure press(Driver& driver, const std::string& image) {
  // The picture is looked up after the wait, so that its place is the one where it has settled.
  driver.wait(3);
  const Sprite* button = find(image);
  if (button == nullptr) return "no " + image + " in " + scene_name();
  driver.tap(button->screen_box().centre());
  return std::nullopt;
}

Failure await_room(Driver& driver, int level) {
  // Next is in the room from the start but unseen, so finding it shows that a room is there;
  // LEVEL_NO then tells which.
  const bool opened = driver.wait_until([] { return find("nxt_btn.png", {.unseen = true}) != nullptr; }, 30);
  if (!opened || LEVEL_NO != level) return "level " + std::to_string(level) + " did not open from " + scene_name();
  return std::nullopt;
}

}  // namespace

Failure play_until(Driver& driver, int level, const When& reached, const PlayOptions& options) {
  if (!scripts().contains(level)) return "level " + std::to_string(level) + " has no script";
  // The Player ends with this statement, and its Mischief too. Pop-ups are therefore closed and
  // spare fingers lifted before the caller goes on.
  return Player(driver, scripts().at(level)(), options).play_until(reached);
}

Failure play_room(Driver& driver, int level, const PlayOptions& options) {
  // The driver's count runs on from room to room, so the finale is judged by the difference.
  const int cheers_before = driver.times_played("cheer.mp3");
  trace({"room", {{"level", level}}});
  Failure failure = play_until(driver, level, {next_is_showing}, options);
  if (!failure) {
    trace_mark("finale");
    driver.wait(2);
    // A level without a script has already failed in play_until, so at() finds its entry here. The
    // script is built anew just for its lasting loops.
    failure = check_ending(driver, scripts().at(level)(), driver.times_played("cheer.mp3") - cheers_before);
  }
  trace_mark("end");
  return failure ? "level " + std::to_string(level) + ": " + *failure : failure;
}

Failure play_house(Driver& driver, const PlayOptions& options) {
  if (auto failure = await_scene(driver, "MainScreen")) return failure;
  if (auto failure = press(driver, "fix_button.png")) return failure;
  if (auto failure = await_scene(driver, "LevelScreenScrollNew")) return failure;
  if (auto failure = press(driver, "kitchen_filnaqev_1.png")) return failure;
  for (int level = 1; level <= MaxLevel; ++level) {
    if (auto failure = await_room(driver, level)) return failure;
    if (auto failure = play_room(driver, level, options)) return failure;
    if (auto failure = press(driver, "nxt_btn.png")) return failure;
    if (auto failure = await_scene(driver, "LoadingScreen_Complete_New")) return failure;
  }
  // Next in the last room leads round to the first.
  return await_room(driver, 1);
}

}  // namespace playthrough
