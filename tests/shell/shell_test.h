// The real menus, with a bare room at every level.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playthrough/driver.h"
#include "playthrough/sight.h"
#include "shell/banner_check.h"
#include "shell/coin_panal.h"
#include "shell/levels.h"

namespace shell_test {

using playthrough::find;
using playthrough::scene_name;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Has only what the shell asks of a room.
class BareRoom : public Scene {
 public:
  explicit BareRoom(int level) : level(level), panel(add<coin_panal>()) {
    ++alive;
    viewScale(this);
    listen({.ended = [this](const Touch&) { ++taps; }});
  }
  ~BareRoom() override { --alive; }

  static inline int alive = 0;
  const int level;
  coin_panal* const panel;
  int taps = 0;
};

class ShellTest : public testing::Test {
 protected:
  ShellTest() { launch(); }
  ~ShellTest() override { EXPECT_THAT(game->traced("missing", "name"), IsEmpty()); }

  // Starts the game afresh, as a new process would.
  void launch(const playthrough::DriverOptions& options = {}) {
    game.reset();
    LEVEL_NO = 0;
    LevelValue = {};
    RateUsManage = false;
    game.emplace(options);
    set_room_table(bare_rooms(std::make_integer_sequence<int, MaxLevel>{}));
  }

  template <class Screen>
  void go_to() {
    game->forget();
    director().replace(std::make_unique<Screen>());
    director().apply_changes();
  }

  // The way of a player, from launch to the top of the level list.
  void walk_to_level_list() {
    ASSERT_TRUE(arrives_at("MainScreen"));
    tap("fix_button.png");
    ASSERT_TRUE(arrives_at("LevelScreenScrollNew"));
    game->wait(1.5);
  }

  bool arrives_at(const std::string& scene, Seconds limit = 70) {
    return game->wait_until([&] { return scene_name() == scene; }, limit);
  }

  Seconds time_until(const std::string& scene) { return time_since(game->time(), scene); }

  Seconds time_since(Seconds start, const std::string& scene) {
    EXPECT_TRUE(arrives_at(scene)) << "still at " << scene_name();
    return game->time() - start;
  }

  // The middle of a picture on the screen, or off it if it is scrolled away.
  static Vec2 place_of(const std::string& image) {
    const Sprite* sprite = find(image);
    if (sprite == nullptr) sprite = find(image, {.unseen = true});
    EXPECT_NE(sprite, nullptr) << image;
    return sprite != nullptr ? sprite->screen_box().centre() : Vec2{};
  }

  // Forgets what went before, so that what is traced next is the answer to this tap. Gives the time of the step the
  // touch came down in, from which what it starts is timed; the finger lifts in the next.
  Seconds tap(const std::string& image) {
    game->forget();
    return game->tap(place_of(image));
  }

  static std::string button_of(int level) { return "kitchen_filnaqev_" + std::to_string(level) + ".png"; }
  static const BareRoom* room() { return playthrough::scene_as<BareRoom>(); }
  static int open_level() { return room() != nullptr ? room()->level : 0; }
  static int plays(int level) { return store::get_int("LevelPlay" + std::to_string(level)); }
  static void set_plays(int level, int count) { store::set_int("LevelPlay" + std::to_string(level), count); }

  Names sounds() const { return game->traced("sound", "name"); }

  // The Java methods called and the keys stored, in order, without the rooms' banner checks. An icon ad of no size is
  // "hide icon".
  Names calls() const {
    Names names;
    for (const TraceEvent& event : game->events()) {
      if (event.name == "store") names.push_back(playthrough::field<std::string>(event, "key"));
      if (event.name != "java") continue;
      std::string name = playthrough::field<std::string>(event, "method");
      for (const TraceArgument& argument : playthrough::field<std::vector<TraceArgument>>(event, "args")) {
        name += " " + std::to_string(std::get<int>(argument));
      }
      if (name != "bannerHeight") names.push_back(name == "showIconAd 0 768 0 0" ? "hide icon" : name);
    }
    return names;
  }

  // The texts in sight, back to front.
  static Names texts() {
    Names found;
    for (const auto& child : director().running_scene()->children()) {
      const auto* label = dynamic_cast<const Label*>(child.get());
      if (label != nullptr && playthrough::in_sight(*label)) found.push_back(label->text());
    }
    return found;
  }

  std::optional<playthrough::Driver> game;

 private:
  template <int... Row>
  static RoomTable bare_rooms(std::integer_sequence<int, Row...> /*rows*/) {
    return {bare_room<Row + 1>...};
  }
  template <int Level>
  static std::unique_ptr<Scene> bare_room() {
    return std::make_unique<BareRoom>(Level);
  }
};

// Less than half a step: a time that must come out in the very step expected.
inline constexpr Seconds kToTheStep = 0.4 * kStepSeconds;

}  // namespace shell_test
