// The play room's own counts and times. every_room_test.cpp plays it to its end.
#include <gtest/gtest.h>

#include "rooms/kit/step_scene.h"
#include "rooms/playroom/steps.h"
#include "rooms/room_test.h"

namespace playthrough {
namespace {

using playroom::Step;

// As `--order` counts them.
enum Object { kCar = 1, kClock, kBeanBag, kBicycle, kColourBoard };

constexpr Vec2 kBicycleIndicator{208.023117f, 103.424492f};
constexpr Vec2 kWeldingHand{688.252f, 259.756f};
constexpr Vec2 kDust{473.01f, 191.457f};

class PlayRoom : public RoomTest {
 protected:
  PlayRoom() : RoomTest(7) {}

  void play_to(Object first, const When& reached) {
    PlayOptions options;
    std::swap(options.order[0], options.order[first - 1]);
    ASSERT_EQ(play_until(driver_, 7, reached, options), std::nullopt);
    driver_.forget();
  }

  static float bar() { return scene_as<RoomScene>()->progress.percentage(); }
  static int counted() { return scene_as<RoomScene>()->StepCounter; }
  static Vec2 at(std::string_view image) { return find(image, {.unseen = true})->position(); }
};

// A tool on its way in cannot be caught, so it can't be let go somewhere in the slide and lost off the screen.
TEST_F(PlayRoom, TheTubeCanBePickedUpOnlyOnceItHasArrived) {
  driver_.wait_until(awaits(Step::Choose).holds);
  driver_.tap(kBicycleIndicator);
  driver_.wait(1.6 - 2 * kStepSeconds);
  driver_.down(at("fix_tube_thumbfitqev.png"));
  driver_.step();
  EXPECT_FALSE(holds(Step::Tube));
  driver_.up();
  EXPECT_NEAR(time_until(Step::Tube), 0.6, kFrames);
}

TEST_F(PlayRoom, TheLampCoverCanBeTakenOnlyOnceTheTrayHasCome) {
  play_to(kBicycle, awaits(Step::Lamp));
  driver_.tap(at("small_lightfitqev.png"));
  driver_.wait(0.4);
  driver_.down(at("1fitqev2_3.png"));
  driver_.step();
  EXPECT_FALSE(holds(Step::OldLampCover));
  driver_.up();
  EXPECT_NEAR(time_until(Step::OldLampCover), 1.4 - 0.4 - 3 * kStepSeconds, kFrames);
}

TEST_F(PlayRoom, EachDragSealsOneCrackInAnyOrder) {
  play_to(kBicycle, awaits(Step::Tube));
  int sealed = 0;
  for (const int crack : {3, 1, 4, 2}) {
    SCOPED_TRACE(crack);
    // The tube works left of and below the finger; passing over a sealed crack does nothing.
    carry("fix_tube_thumbfitqev.png", at(numbered("creck_%dfitqev.png", crack)) + Vec2{90, 90});
    EXPECT_FALSE(holds(Step::Tube));
    // After the fourth the count is done with.
    EXPECT_EQ(counted(), ++sealed == 4 ? 5 : sealed);
    driver_.up();
    if (sealed < 4) {
      EXPECT_NEAR(time_until(Step::Tube), 3.2, kFrames);
    }
  }
  EXPECT_NEAR(time_until(Step::Lamp), 3.2, kFrames);
  EXPECT_EQ(driver_.times_played("squeeze_cream.mp3"), 4);
}

// Once mended, the bicycle stays mended, also when its hidden indicator is tapped before it has gone.
TEST_F(PlayRoom, AMendedBicycleCannotBeChosenAgain) {
  play_to(kBicycle, awaits(Step::Screw));
  carry("screw_driver_thumbfitqev.png", Vec2{432.995f, 372.03f} + Vec2{30, 50});
  driver_.up();
  driver_.forget();
  EXPECT_NEAR(time_until(Step::Choose), 5, kFrames);
  driver_.tap(kBicycleIndicator);
  driver_.wait(2);
  EXPECT_TRUE(awaits(Step::Choose).holds());
  EXPECT_EQ(driver_.times_played("button_touch.mp3"), 0);
}

// Both rubs end on their 238th counted move; a move off the target, or a finger at rest, counts for nothing.
TEST_F(PlayRoom, WeldingAndWipingTake238MovesOnTheirTarget) {
  struct Case {
    Object object;
    Step step;
    const char* tool;
    Vec2 working;
    Step next;
  };
  const Case cases[] = {
      {kClock, Step::Weld, "thumbfitqev.png", kWeldingHand, Step::Choose},
      {kColourBoard, Step::Sponge, "sponge_thumbfitqev.png", kDust, Step::TornPage},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.tool);
    driver_.open_level(7);
    play_to(each.object, awaits(each.step));
    carry(each.tool, each.working + Vec2{0, 300});
    driver_.wiggle(40);
    EXPECT_EQ(bar(), 0);
    driver_.move(each.working);
    driver_.step();
    driver_.wiggle(236);
    driver_.step(30);
    EXPECT_TRUE(holds(each.step));
    EXPECT_NEAR(bar(), 237 * 100.0 / 245, 0.01);
    driver_.wiggle(1);
    EXPECT_FALSE(holds(each.step));
    EXPECT_EQ(bar(), 100);
    driver_.up();
    EXPECT_EQ(driver_.looping_clips(), std::vector<std::string>{"MM_Bg.mp3"});
  }
}

// The brush paints where it goes over the picture, and the eleventh dot it covers, in any order, ends the painting.
TEST_F(PlayRoom, ThePaintingEndsOnItsEleventhDot) {
  const Vec2 dots[] = {{328.854f, 470.756f}, {349.126f, 391.921f}, {380.66f, 317.591f},  {400.932f, 400.931f},
                       {398.68f, 461.747f},  {441.476f, 560.854f}, {457.243f, 491.029f}, {477.515f, 409.941f},
                       {495.534f, 344.621f}, {560.855f, 358.136f}, {540.583f, 423.457f}};
  const Vec2 tip{-75, -10};
  play_to(kColourBoard, awaits(Step::Brush));
  carry("colour_box_thumbfitqev_2.png", Vec2{900, 700});
  driver_.wiggle(10);
  EXPECT_EQ(bar(), 0);
  for (int dot = 0; dot < 10; ++dot) {
    driver_.move(dots[dot] - tip);
    driver_.step();
  }
  EXPECT_NEAR(bar(), 90.9, 0.01);
  EXPECT_TRUE(holds(Step::Brush));
  driver_.move(dots[10] - tip);
  driver_.step();
  EXPECT_FALSE(holds(Step::Brush));
  EXPECT_EQ(bar(), 100);
  driver_.up();
  EXPECT_NEAR(time_until(Step::Choose), 3, kFrames);
}

TEST_F(PlayRoom, TheDoorAndTheZipWaitUntilTheirWorkIsSeen) {
  play_to(kClock, awaits(Step::Hammer));
  carry("hammer_thumbfitqev.png", {563.48f, 365.682f});
  driver_.up();
  EXPECT_NEAR(time_until(Step::Door), 6.2, kFrames);
  EXPECT_EQ(driver_.times_played("HS_Hammer.mp3"), 3);

  driver_.open_level(7);
  play_to(kBeanBag, awaits(Step::Bowl));
  carry("bowl_ani_1fitqev.png", {742.73f, 195.232f});
  driver_.up();
  EXPECT_NEAR(time_until(Step::Zip), 5.2, kFrames);
}

// A child starts where the hand starts. Only the clock's spring, which may be 300 wide at most, is out of its reach.
TEST_F(PlayRoom, EveryMoveHintStartsOnTheToolToPickUp) {
  struct Case {
    Object object;
    Step step;
    When reached;
  };
  const auto step_of = [](Object object, Step step, const char* on_tray = nullptr) {
    return Case{object, step, on_tray ? awaits(step) && showing(on_tray, {.opacity = kOpaque}) : awaits(step)};
  };
  const Case cases[] = {
      step_of(kCar, Step::BrokenGlass),
      step_of(kCar, Step::Glue),
      step_of(kCar, Step::NewGlass),
      step_of(kCar, Step::Loosen),
      step_of(kCar, Step::Tyre),
      step_of(kCar, Step::Hub),
      step_of(kCar, Step::Tighten),
      step_of(kClock, Step::Hammer),
      step_of(kClock, Step::Screws),
      step_of(kClock, Step::Weld),
      step_of(kBeanBag, Step::Bowl),
      step_of(kBicycle, Step::Tube),
      step_of(kBicycle, Step::OldLampCover),
      step_of(kBicycle, Step::OldLampLeft),
      step_of(kBicycle, Step::OldLampRight),
      step_of(kBicycle, Step::NewLamp, "L_2fitqev_1.png"),
      step_of(kBicycle, Step::NewLamp, "L_2fitqev_2.png"),
      step_of(kBicycle, Step::NewLamp, "L_2fitqev_3.png"),
      step_of(kBicycle, Step::Unscrew),
      step_of(kBicycle, Step::BellWorks),
      step_of(kColourBoard, Step::Sponge),
      step_of(kColourBoard, Step::TornPage),
      step_of(kColourBoard, Step::NewPage),
      step_of(kColourBoard, Step::Pin),
      step_of(kColourBoard, Step::Brush),
  };
  const Vec2 fingertip{-24, 8};
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.step));
    driver_.open_level(7);
    play_to(each.object, each.reached);
    // The hand fades out at the end of its way, and comes back where it started.
    const Sprite& hand = *find("Leg_hand_pointer.png", {.unseen = true});
    driver_.wait_until([&] { return hand.opacity() < kOpaque; });
    driver_.wait_until([&] { return hand.opacity() == kOpaque; });
    driver_.down(hand.position() + fingertip);
    driver_.step();
    EXPECT_TRUE(holds(each.step));
    driver_.up();
  }
}

// The tap hints point well off their pictures' centres, so a picture too small would leave the fingertip outside it.
TEST_F(PlayRoom, EveryTapHintPointsInsideWhatIsToBeTapped) {
  const std::pair<Object, Step> taps[] = {{kCar, Step::EarSpring},
                                          {kClock, Step::Door},
                                          {kBeanBag, Step::Zip},
                                          {kBicycle, Step::Lamp},
                                          {kBicycle, Step::Bell}};
  // From the hand's anchor to its fingertip, in the middle of a pulse.
  const Vec2 fingertip{-22, 7};
  for (const auto& [object, step] : taps) {
    SCOPED_TRACE(static_cast<int>(step));
    driver_.open_level(7);
    play_to(object, awaits(step));
    driver_.wait_until(showing("Leg_hand_pointer.png").holds);
    driver_.tap(at("Leg_hand_pointer.png") + fingertip);
    EXPECT_EQ(scene_as<StepScene>()->TouchStep, static_cast<int>(step) + 1);
  }
}

TEST_F(PlayRoom, TheFinaleWaitsForTheDelayOfTheObjectMendedLast) {
  PlayOptions options{.order = {1, 2, 4, 5, 3}};
  ASSERT_EQ(play_until(driver_, 7, awaits(Step::Zip), options), std::nullopt);
  driver_.tap(at("been_bag_1fitqev_01_3.png"));
  const Seconds tapped = driver_.time();
  driver_.wait_until([&] { return driver_.times_played("cheer.mp3") > 0; });
  EXPECT_NEAR(driver_.time() - tapped, 3.2, kFrames);
}

}  // namespace
}  // namespace playthrough
