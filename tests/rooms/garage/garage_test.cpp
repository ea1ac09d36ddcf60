// The garage's own counts and times, and the faults it must not have. every_room_test.cpp plays it to its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "rooms/garage/steps.h"
#include "rooms/kit/room_scene.h"
#include "rooms/room_test.h"

namespace playthrough {
namespace {

using namespace garage;

// As `--order` counts them.
enum Object { kWall = 1, kCar, kRack, kBox, kTyre };

constexpr Vec2 kSkip{965, 260};
constexpr Vec2 kTrayPlace{938, 88};

class Garage : public RoomTest {
 protected:
  Garage() : RoomTest(9) {}

  static const Sprite& sprite(std::string_view image) { return *find(image, {.unseen = true}); }
  static const RoomScene& task() { return *scene_as<RoomScene>(); }

  // The step is awaited, and its tool has come to rest.
  void play_to(Object first, StepNumber step, const std::string& tool) {
    play_to(first, awaits(step) && showing(tool, {.still = true}));
  }
  void play_to(Object first, const When& reached) {
    PlayOptions options;
    std::swap(options.order[0], options.order[first - 1]);
    driver_.open_level(9);
    ASSERT_EQ(play_until(driver_, 9, reached, options), std::nullopt);
    driver_.forget();
  }

  Seconds seconds_until(const When& reached) {
    const Seconds start = driver_.time();
    driver_.wait_until(reached.holds);
    return driver_.time() - start;
  }

  int times_played(std::string_view prefix) const {
    return static_cast<int>(std::ranges::count_if(
        driver_.traced("sound", "name"), [prefix](const std::string& clip) { return clip.starts_with(prefix); }));
  }
};

TEST_F(Garage, AnObjectLooksMendedWithItsPraiseAndItsTaskCoversTheHubWhenTheFlashIsWhite) {
  EXPECT_NEAR(seconds_until(showing("BV_c_fix_indicator.png")), 12.9, kToTheStep);
  const Seconds tapped = press({132, 344});
  driver_.up();
  EXPECT_NEAR(seconds_until(showing("rack_repair_lanto.png")), 0.1, kToTheStep);
  // The praise comes in the very step of the mend.
  EXPECT_EQ(times_played("appreciation_sound_"), 1);
  // The task is built by now, but its first tool is heard only as it covers the hub.
  driver_.wait(0.6);
  EXPECT_EQ(times_played("MacroTool_Come.mp3"), 0);
  driver_.wait_until(scene_is("GarageProcess_3").holds);
  EXPECT_NEAR(driver_.time() - tapped, 0.8, kToTheStep);
  EXPECT_EQ(times_played("MacroTool_Come.mp3"), 1);
}

TEST_F(Garage, ALateSkipDoesNotBringBackTheIndicatorOfAMendedObject) {
  // The last letter comes at 11.8 s, and the intro would end by itself a second later.
  driver_.wait(12.3);
  driver_.tap(kSkip);
  driver_.tap({588, 677});
  ASSERT_EQ(play_until(driver_, 9, scene_is("GarageProcess_1")), std::nullopt);
  ASSERT_EQ(play_until(driver_, 9, scene_is("GarageView")), std::nullopt);
  driver_.wait(2);
  EXPECT_NE(find("BV_c_fix_indicator.png", {.near = Vec2{588, 677}})->position(), (Vec2{588, 677}));
}

TEST_F(Garage, TheFirstCrackLetsGoOfTheWelder) {
  play_to(kCar, EngineStep::Welder, "welding_machine_thumb_lanto.png");
  // The tip is 120 to the left of the finger and 150 above it: on crack 1 alone.
  carry("welding_machine_thumb_lanto.png", {973, 303});
  driver_.wiggle(245);
  EXPECT_EQ(sprite("crack_1_lanto.png").opacity(), 0);
  EXPECT_EQ(sprite("crack_2_lanto.png").opacity(), kOpaque);
  driver_.up();
  EXPECT_NEAR(seconds_until(awaits(EngineStep::Welder)), 0.5, kToTheStep);
  EXPECT_EQ(times_played("ToolsBack.mp3"), 0);
  EXPECT_EQ(sprite("handThumb_lanto.png").position(), kTrayPlace);
}

TEST_F(Garage, OneMoveOverBothCracksEndsTheWeldingOnce) {
  play_to(kCar, EngineStep::Welder, "welding_machine_thumb_lanto.png");
  // Between the two cracks the tip covers both.
  carry("welding_machine_thumb_lanto.png", {927.5f, 356.5f});
  driver_.wiggle(245);
  EXPECT_EQ(sprite("crack_1_lanto.png").opacity(), 0);
  EXPECT_EQ(sprite("crack_2_lanto.png").opacity(), 0);
  EXPECT_EQ(times_played("magical_sound_"), 2);
  // A child grabs the welder again, and lets go just when the first crack's end would have set the step back.
  driver_.wait(0.3);
  driver_.down(sprite("welding_machine_thumb_lanto.png").position());
  driver_.wait(1.2);
  driver_.up();
  EXPECT_NEAR(seconds_until(awaits(EngineStep::CapOff)), 0.3, kFrames);
  EXPECT_EQ(sprite("handThumb_lanto.png").position(), (Vec2{1938, 88}));
}

TEST_F(Garage, AThingInTheBoxCannotBeTakenOutAgain) {
  play_to(kBox, BoxStep::Items, "Boxitem_shadow_1_lanto.png");
  carry("Boxitem_shadow_1_lanto.png", {260, 442});
  driver_.up();
  EXPECT_NEAR(seconds_until(awaits(BoxStep::Items)), 0.5, kToTheStep);
  // Where it went in, hidden.
  driver_.down({214, 493});
  driver_.step();
  driver_.wiggle(3);
  EXPECT_FALSE(holds(BoxStep::Items));
  driver_.up();
  EXPECT_FALSE(sprite("Boxitem_shadow_1_lanto.png").visible());
}

TEST_F(Garage, APumpCaughtAsItSlidesInGoesBackToItsTrayPlace) {
  play_to(kTyre, showing("screw_3_lanto.png"));
  driver_.wait_until([] { return sprite("airpump_thumb_lanto.png").position().x < 1024; });
  driver_.down(sprite("airpump_thumb_lanto.png").position() - Vec2{40, 0});
  driver_.step();
  driver_.move({300, 400});
  driver_.wait(1);
  driver_.up();
  driver_.wait(0.6);
  EXPECT_EQ(sprite("airpump_thumb_lanto.png").position(), (Vec2{895, 169}));
  EXPECT_TRUE(awaits(TyreStep::Pump).holds());
}

// Each move counts, wherever the finger goes, and a tool let go keeps what it has done.
TEST_F(Garage, RubsTakeTheirMovesAndKeepTheirProgressWhenTheToolIsLetGo) {
  struct Rub {
    Object object;
    StepNumber step;
    std::string tool;
    Vec2 finger;
    int moves;
    double gain;
  };
  for (const Rub& rub : {Rub{kWall, WallStep::Roller, "color_roller_thumb_lanto.png", {515, 472}, 244, 0.39},
                         Rub{kCar, EngineStep::Water, "water_can_thumb_lanto.png", {679, 495}, 244, 0.39},
                         Rub{kRack, RackStep::Spray, "colorspray_thumb_lanto.png", {519, 60}, 244, 0.39},
                         // One oil spot; the mop goes home after it.
                         Rub{kTyre, TyreStep::Mop, "mop_thumb_lanto.png", {185, 206}, 246, 0.136033}}) {
    SCOPED_TRACE(rub.tool);
    play_to(rub.object, rub.step, rub.tool);
    carry(rub.tool, rub.finger);
    driver_.wiggle(rub.moves - 3);
    let_go();
    carry(rub.tool, rub.finger);
    ASSERT_TRUE(holds(rub.step));
    EXPECT_NEAR(task().progress.percentage(), (rub.moves - 1) * rub.gain, 0.01);
    driver_.wiggle(1);
    EXPECT_FALSE(holds(rub.step));
    driver_.up();
  }
}

TEST_F(Garage, TheBoardComesSevenSecondsAfterTheHammer) {
  play_to(kWall, WallStep::Hammer, "hammer_thumb_lanto.png");
  carry("hammer_thumb_lanto.png", {540, 544});
  driver_.up();
  EXPECT_NEAR(seconds_until(showing("screw_hang_on_wall_lanto.png")), 3.2, kToTheStep);
  EXPECT_NEAR(seconds_until(awaits(WallStep::Board)), 3.8, kToTheStep);
  EXPECT_THAT(driver_.looping_clips(), testing::Not(testing::Contains("HS_Hammer.mp3")));
}

// From the last drop of each task to the hub, under the flash.
TEST_F(Garage, EachTaskEndsInItsOwnTimeAfterItsLastDrop) {
  struct Last {
    Object object;
    StepNumber step;
    std::string tool;
    Vec2 drop;
    Seconds to_hub;
  };
  for (const Last& last : {Last{kWall, WallStep::Board, "board_hang_thumb_lanto.png", {540, 544}, 2},
                           Last{kCar, EngineStep::CapBack, "oil_top_lanto.png", {254, 413}, 2},
                           Last{kRack, RackStep::Items, "rack_items_thumb_5_lanto.png", {544, 152}, 4},
                           Last{kBox, BoxStep::SecondStrip, "celllotape_thumb_lanto.png", {260, 467}, 4.2},
                           Last{kTyre, TyreStep::Pump, "airpump_thumb_lanto.png", {562, 269}, 6}}) {
    SCOPED_TRACE(last.tool);
    play_to(last.object, last.step, last.tool);
    carry(last.tool, last.drop);
    driver_.up();
    EXPECT_NEAR(seconds_until(scene_is("GarageView")), last.to_hub, kToTheStep);
  }
}

}  // namespace
}  // namespace playthrough
