// The play room's own counts and times. every_room_test.cpp plays it to its end.
#include <gtest/gtest.h>

#include <algorithm>

#include "rooms/kit/praise_cycle.h"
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

// Every clip that is heard, with the time of its step.
class Ears : public Watcher {
 public:
  explicit Ears(Driver& driver) : driver_(driver) { driver_.watch(*this); }
  ~Ears() override { driver_.unwatch(*this); }

  void on_event(const TraceEvent& event) override {
    if (event.name == "sound") heard.emplace_back(driver_.time(), field<std::string>(event, "name"));
  }

  // How long after `start` each clip is heard, from then on and in the order given, though the clips of one step may
  // come in any order; a clip named twice is heard twice. -1 for one that is not heard.
  std::vector<Seconds> after(Seconds start, const std::vector<std::string>& clips) const {
    std::vector<Seconds> times;
    std::vector<bool> taken(heard.size());
    Seconds from = start;
    for (const std::string& clip : clips) {
      std::size_t k = 0;
      while (k < heard.size() && (taken[k] || heard[k].first < from || heard[k].second != clip)) ++k;
      if (k == heard.size()) {
        times.push_back(-1);
        continue;
      }
      taken[k] = true;
      from = heard[k].first;
      times.push_back(from - start);
    }
    return times;
  }

  std::vector<std::pair<Seconds, std::string>> heard;

 private:
  Driver& driver_;
};

class PlayRoom : public RoomTest {
 protected:
  PlayRoom() : RoomTest(7) {}

  void play_to(Object first, const When& reached) {
    PlayOptions options;
    std::swap(options.order[0], options.order[first - 1]);
    ASSERT_EQ(play_until(driver_, 7, reached, options), std::nullopt);
    driver_.forget();
  }

  // Picks a tool up and takes it onto its target in one move; returns the time of the step of the hit.
  Seconds hit(std::string_view image, Vec2 finger_at) {
    carry(image, finger_at);
    return driver_.time();
  }

  static float bar() { return scene_as<RoomScene>()->progress.percentage(); }
  static int counted() { return scene_as<RoomScene>()->StepCounter; }
  static Vec2 at(std::string_view image) { return find(image, {.unseen = true})->position(); }
};

// A tool on its way in cannot be caught, so it can't be let go somewhere in the slide and lost off the screen. The
// tube comes a second after the choice, slides for a second, and can be taken 0.2 s after it has arrived.
TEST_F(PlayRoom, TheTubeCanBePickedUpOnlyOnceItHasArrived) {
  driver_.wait_until(awaits(Step::Choose).holds);
  const Seconds chosen = driver_.tap(kBicycleIndicator);
  driver_.wait(1.6 - (driver_.time() - chosen) - kStepSeconds);
  EXPECT_NEAR(press(at("fix_tube_thumbfitqev.png")) - chosen, 1.6, kToTheStep);
  EXPECT_FALSE(holds(Step::Tube));
  driver_.up();
  EXPECT_NEAR(time_since(chosen, awaits(Step::Tube)), 2.2, kToTheStep);
}

// The cover comes 0.2 s after the tap on the lamp, and is taken 1.2 s after that.
TEST_F(PlayRoom, TheLampCoverCanBeTakenOnlyOnceTheTrayHasCome) {
  play_to(kBicycle, awaits(Step::Lamp));
  const Seconds tapped = driver_.tap(at("small_lightfitqev.png"));
  driver_.wait(0.4 - (driver_.time() - tapped) - kStepSeconds);
  EXPECT_NEAR(press(at("1fitqev2_3.png")) - tapped, 0.4, kToTheStep);
  EXPECT_FALSE(holds(Step::OldLampCover));
  driver_.up();
  EXPECT_NEAR(time_since(tapped, awaits(Step::OldLampCover)), 1.4, kToTheStep);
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
      EXPECT_NEAR(time_until(Step::Tube), 3.2, kToTheStep);
    }
  }
  EXPECT_NEAR(time_until(Step::Lamp), 3.2, kToTheStep);
  EXPECT_EQ(driver_.times_played("squeeze_cream.mp3"), 4);
}

// Once mended, the bicycle stays mended, also when its hidden indicator is tapped before it has gone.
TEST_F(PlayRoom, AMendedBicycleCannotBeChosenAgain) {
  play_to(kBicycle, awaits(Step::Screw));
  carry("screw_driver_thumbfitqev.png", Vec2{432.995f, 372.03f} + Vec2{30, 50});
  driver_.up();
  driver_.forget();
  EXPECT_NEAR(time_until(Step::Choose), 5, kToTheStep);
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
  EXPECT_NEAR(time_until(Step::Choose), 3, kToTheStep);
}

TEST_F(PlayRoom, TheDoorAndTheZipWaitUntilTheirWorkIsSeen) {
  play_to(kClock, awaits(Step::Hammer));
  carry("hammer_thumbfitqev.png", {563.48f, 365.682f});
  driver_.up();
  EXPECT_NEAR(time_until(Step::Door), 6.2, kToTheStep);
  EXPECT_EQ(driver_.times_played("HS_Hammer.mp3"), 3);

  driver_.open_level(7);
  play_to(kBeanBag, awaits(Step::Bowl));
  carry("bowl_ani_1fitqev.png", {742.73f, 195.232f});
  driver_.up();
  EXPECT_NEAR(time_until(Step::Zip), 5.2, kToTheStep);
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
  const Seconds tapped = driver_.tap(at("been_bag_1fitqev_01_3.png"));
  driver_.wait_until([&] { return driver_.times_played("cheer.mp3") > 0; });
  EXPECT_NEAR(driver_.time() - tapped, 3.2, kToTheStep);
}

// From the tap or the hit that starts a chain, each of its sounds comes in the very step that its waits add up to.
TEST_F(PlayRoom, EachChainKeepsItsTimesToTheStep) {
  const std::string slide = "MacroTool_Come.mp3";
  const std::string screw = "P043_screw_rotate.mp3";
  const auto tap_on = [this](Vec2 point) { return [this, point] { return driver_.tap(point); }; };
  const auto drag = [this](const char* tool, Vec2 finger_at) { return [=, this] { return hit(tool, finger_at); }; };
  const struct Chain {
    Object object;
    Step step;
    std::function<Seconds()> act;
    std::vector<std::string> clips;
    std::vector<Seconds> at;
  } chains[] = {
      // The flash with the tap, and the hammer a second later.
      {kClock, Step::Choose, tap_on({966.430054f, 535.553711f}), {"dresup_change.mp3", slide}, {0, 1}},
      // Three frames of 0.3 s and a wait of 0.1 s, then the tray.
      {kCar, Step::EarSpring, tap_on({542.704712f, 545.793701f}), {screw, slide}, {0, 1}},
      // The wrench turns for 2.8 s and is home a second later; the wheel comes a second after that.
      {kCar,
       Step::Loosen,
       drag("wrench_thumbfitqev.png", {485.901001f, 115.712509f}),
       {screw, screw, screw, slide, slide},
       {1, 1.6, 2.2, 3.8, 4.8}},
      // One turn a screw, 1.5 s apart; home at 7 s, and the spring and the flash at 8 s.
      {kClock,
       Step::Screws,
       drag("scre_driver_thumbfitqev.png", {465.595f, 529.154f}),
       {screw, screw, screw, screw, slide, "dresup_change.mp3", slide},
       {0.5, 2, 3.5, 5, 7, 8, 8}},
      // The light close-up takes 0.2 s to open, and the first part comes then.
      {kBicycle, Step::Lamp, tap_on({637.073f, 468.955f}), {"dresup_change.mp3", slide}, {0, 0.2}},
      // A hop of 0.5 s and two turns; the dome slides off, the tray goes a second later, and comes back after one more.
      {kBicycle,
       Step::Unscrew,
       drag("screw_driver_thumbfitqev.png", {462.995f, 422.03f}),
       {screw, slide, slide, slide},
       {1, 1.5, 2.5, 3.5}},
      {kColourBoard, Step::NewPage, drag("page_thumbfitqev.png", {450.486f, 443.729f}), {slide, slide}, {1, 2}},
  };
  for (const Chain& chain : chains) {
    SCOPED_TRACE(static_cast<int>(chain.step));
    driver_.open_level(7);
    play_to(chain.object, awaits(chain.step));
    Ears ears(driver_);
    const Seconds start = chain.act();
    driver_.up();
    driver_.wait(chain.at.back() + 0.5);
    const std::vector<Seconds> times = ears.after(start, chain.clips);
    for (std::size_t k = 0; k < times.size(); ++k) {
      EXPECT_NEAR(times[k], chain.at[k], kToTheStep) << chain.clips[k];
    }
  }
}

// Under the white, the room changes as the close-up over it starts to go, and only then does the close-up go: the door
// opens as the zoom on its screws closes, and the bicycle in the room is mended as its close-up leaves.
TEST_F(PlayRoom, WhatChangesUnderTheWhiteChangesAsTheCloseUpGoes) {
  const struct Case {
    Object object;
    Step step;
    const char* tool;
    Vec2 finger_at;
    Seconds at;
    const char* changed;
    const char* gone;
  } cases[] = {
      {kClock,
       Step::Screws,
       "scre_driver_thumbfitqev.png",
       {465.595f, 529.154f},
       8.4,
       "open_doorfitqev2.png",
       "framefitqev.png"},
      {kBicycle,
       Step::Screw,
       "screw_driver_thumbfitqev.png",
       {462.995f, 422.03f},
       5.4,
       "buy_sycalfitqev.png",
       "buysycalefitqev.png"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.changed);
    driver_.open_level(7);
    play_to(each.object, awaits(each.step));
    const Seconds hit_at = hit(each.tool, each.finger_at);
    driver_.up();
    driver_.wait(each.at - (driver_.time() - hit_at) - kStepSeconds);
    EXPECT_EQ(find(each.changed), nullptr);
    driver_.step();
    EXPECT_NEAR(driver_.time() - hit_at, each.at, kToTheStep);
    EXPECT_NE(find(each.changed), nullptr);
    EXPECT_NE(find(each.gone), nullptr);
    driver_.step();
    EXPECT_EQ(find(each.gone), nullptr);
  }
}

// The car's end runs on from the wrench's work, and the bean bag's is over as its last burst comes: both are praised.
TEST_F(PlayRoom, TheLastBurstsOfTheCarAndTheBeanBagArePraised) {
  const std::vector<std::string> praise = PraiseCycle::named_clips();
  const auto praised_at = [&](const Ears& ears, Seconds start) {
    std::vector<Seconds> times;
    for (const auto& [time, clip] : ears.heard) {
      if (time >= start && std::ranges::find(praise, clip) != praise.end()) times.push_back(time - start);
    }
    return times;
  };
  {
    play_to(kCar, awaits(Step::Tighten));
    Ears ears(driver_);
    const Seconds hit_at = hit("wrench_thumbfitqev.png", {490.259f, 120.07f});
    driver_.up();
    driver_.wait(6);
    const std::vector<Seconds> times = praised_at(ears, hit_at);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 3.2, kToTheStep);
    EXPECT_NEAR(times[1], 5.5, kToTheStep);
  }
  driver_.open_level(7);
  play_to(kBeanBag, awaits(Step::Zip));
  Ears ears(driver_);
  const Seconds tapped = driver_.tap(at("been_bag_1fitqev_01_3.png"));
  driver_.wait(3);
  // The one at 0.5 s falls in the end's first wait.
  const std::vector<Seconds> times = praised_at(ears, tapped);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_NEAR(times[0], 2, kToTheStep);
}

}  // namespace
}  // namespace playthrough
