// The terrace's own counts and times. every_room_test.cpp plays it to its end.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rooms/room_test.h"
#include "rooms/terrace/steps.h"

namespace playthrough {
namespace {

using terrace::kChoosing;
using terrace::Step;
using testing::ElementsAre;

constexpr Vec2 kSkip{965, 260};
constexpr Vec2 kTable{512.103f, 296.585f};
constexpr Vec2 kCrack{203.655f, 306.472f};
constexpr Vec2 kFlowerPot{75.135f, 156.203f};
constexpr Vec2 kWaterPot{729.599f, 547.695f};

class Terrace : public RoomTest {
 protected:
  Terrace() : RoomTest(5) {}

  // Plays the areas in this order until the step is awaited.
  void play_to(StepNumber step, std::array<int, 5> order = {1, 2, 3, 4, 5}) {
    ASSERT_EQ(play_until(driver_, 5, awaits(step), {.order = order}), std::nullopt);
  }
  void open(Vec2 indicator) {
    time_until(kChoosing);
    driver_.tap(indicator);
  }
  Vec2 at(std::string_view image) const { return find(image)->position(); }
};

// 88 letters from 2.1 s, the tick that finds no more, a second, and 0.2 s.
TEST_F(Terrace, TakesItsFirstTapOnceTheIntroHasEnded) { EXPECT_NEAR(time_until(kChoosing), 10.42, kFrames); }

// A skip ends the intro for good: the typing that goes on behind it unlocks nothing mid-step.
TEST_F(Terrace, TheTypingLeftBehindASkipUnlocksNothing) {
  driver_.wait(3.3);
  driver_.tap(kSkip);
  open(kWaterPot);
  time_until(Step::HangingPot);
  driver_.wait(9.4 - driver_.time());
  driver_.drag(at("hanging-water-pot_01tvqev.png"), {474.962f, 193.907f});
  ASSERT_FALSE(awaits(Step::HangingPot).holds());
  driver_.wait(10.5 - driver_.time());
  driver_.down({516.08f, 176.791f});
  driver_.step();
  EXPECT_FALSE(holds(Step::PotPiece));
  driver_.up();
  EXPECT_LT(time_until(Step::PotPiece), 2.2);
}

// Only the first event of a held skip acts: a second finger can open an area, and the first lifts later.
TEST_F(Terrace, AHeldSkipActsOnce) {
  driver_.wait(3.3);
  driver_.down(kSkip, 1);
  driver_.step();
  driver_.wait(0.6);
  driver_.tap(kCrack);
  driver_.wait(1.5);
  driver_.move(kSkip + Vec2{4, 0}, 1);
  driver_.step();
  driver_.up(1);
  EXPECT_LT(time_until(Step::Cutter), 1);
}

// The flash is heard with the tap. A second later the first tool comes, and it is only taken once it has arrived.
TEST_F(Terrace, AnAreaTakesItsFirstTouchWhenItsFirstToolHasArrived) {
  time_until(kChoosing);
  const Seconds tapped = press(kTable);
  driver_.up();
  EXPECT_EQ(driver_.times_played("dresup_change.mp3"), 1);
  driver_.wait_until([this] { return driver_.times_played("MacroTool_Come.mp3") > 0; }, 2);
  EXPECT_NEAR(driver_.time() - tapped, 1, kToTheStep);
  driver_.wait(0.5);
  driver_.down({896.608f, 124.983f});
  driver_.step();
  EXPECT_FALSE(holds(Step::Vacuum));
  driver_.up();
  time_until(Step::Vacuum);
  EXPECT_NEAR(driver_.time() - tapped, 1 + 1.2, kToTheStep);
}

TEST_F(Terrace, AFinishedAreaNeverOpensAgain) {
  play_to(Step::Scissors, {3, 1, 2, 4, 5});
  driver_.wait_until(awaits(kChoosing).holds, 60);
  ASSERT_EQ(play_until(driver_, 5, awaits(kChoosing) && showing("flower_pot_01tvqev.png"), {.order = {3, 1, 2, 4, 5}}),
            std::nullopt);
  for (const Vec2 point : {kFlowerPot, Vec2{1075, 156}, Vec2{1020, 156}}) driver_.tap(point);
  driver_.wait(2);
  EXPECT_TRUE(awaits(kChoosing).holds());
  EXPECT_EQ(driver_.times_played("germs_out_4.mp3"), 1);
  EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3"));
}

// Rubbing counts moves over the target: 238 of them fill the bar past 97 %.
TEST_F(Terrace, EachRubTakes238Moves) {
  play_to(Step::Vacuum);
  carry("vacuumtvqev.png", {592, 384});
  driver_.wiggle(236);
  EXPECT_TRUE(holds(Step::Vacuum));
  driver_.wiggle(1);
  EXPECT_FALSE(holds(Step::Vacuum));
  EXPECT_NEAR(time_until(Step::Brush), 3.2, kToTheStep);
}

// A seam is welded after 244 moves, and the bar passes 97 % when the second is nearly done.
TEST_F(Terrace, TheWeldTakes486MovesOverBothSeams) {
  play_to(Step::Welder, {2, 1, 3, 4, 5});
  carry("thumbfitqev.png", Vec2{439.702f, 604.672f} + Vec2{120, -160});
  driver_.wiggle(243);
  EXPECT_EQ(find("05tvqev.png", {.near = Vec2{439.702f, 604.672f}})->opacity(), 255);
  driver_.move(Vec2{437.166f, 302.432f} + Vec2{120, -160});
  driver_.step();
  driver_.wiggle(240);
  EXPECT_TRUE(holds(Step::Welder));
  driver_.wiggle(1);
  EXPECT_FALSE(holds(Step::Welder));
  driver_.up();
  EXPECT_NEAR(time_until(Step::Hammer), 3.2, kToTheStep);
}

TEST_F(Terrace, OnePuffKillsEveryGermUnderTheMist) {
  play_to(Step::Spray, {3, 1, 2, 4, 5});
  // Germs 1 and 6 lie 100 apart: the mist's box takes both.
  carry("spray_use_02tvqev.png", Vec2{458, 473} + Vec2{140, -90});
  EXPECT_EQ(find("bugs_01tvqev.png", {.unseen = true})->opacity(), 249);
  EXPECT_EQ(find("bugs_06tvqev.png", {.unseen = true})->opacity(), 249);
  EXPECT_EQ(find("bugs_02tvqev.png", {.unseen = true})->opacity(), 255);
  let_go();
  EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3", "germs_out_4.mp3"));
}

// A release stops the mist, and the next pick-up starts it again.
TEST_F(Terrace, TheSprayMistsAgainOnceItHasBeenLetGo) {
  const auto misting = [] {
    const auto& children = find("spray_use_02tvqev.png", {.unseen = true})->children();
    return std::ranges::any_of(children, [](const auto& child) {
      const auto* mist = dynamic_cast<const ParticleSystem*>(child.get());
      return mist != nullptr && mist->emitting();
    });
  };
  play_to(Step::Spray, {3, 1, 2, 4, 5});
  for (int pick = 1; pick <= 2; ++pick) {
    SCOPED_TRACE(pick);
    // Clear of the germs.
    carry("spray_use_02tvqev.png", {900, 700});
    EXPECT_TRUE(misting());
    let_go();
    EXPECT_FALSE(misting());
  }
}

// Any tap on the rope undoes the next knot, even the one just before the pop-up has shown.
TEST_F(Terrace, EachTapOnTheRopeUndoesAKnot) {
  play_to(Step::RopeBall, {4, 1, 2, 3, 5});
  driver_.tap(at("rope_balltvqev.png"));
  driver_.wait(0.25);
  Seconds last_tap = 0;
  for (const Vec2 point : {Vec2{200, 390}, Vec2{500, 420}, Vec2{880, 380}}) {
    last_tap = press(point);
    driver_.up();
    driver_.step(2);
  }
  EXPECT_NE(find("042tvqev.png", {.unseen = true}), nullptr);
  time_until(Step::Rope);
  EXPECT_NEAR(driver_.time() - last_tap, 2.2, kToTheStep);
}

// Let go, the mended pot goes back to being the bowl on the floor, with its ropes, where it lay.
TEST_F(Terrace, TheMendedPotLetGoIsTheBowlAgain) {
  play_to(Step::MendedPot, {4, 1, 2, 3, 5});
  const Vec2 bowl = at("pottvqev_1.png");
  carry("pottvqev_1.png", {700, 300});
  EXPECT_EQ(find("pottvqev_1.png"), nullptr);
  let_go();
  EXPECT_EQ(at("pottvqev_1.png"), bowl);
  EXPECT_NE(find("Rope_013tvqev.png"), nullptr);
  EXPECT_NEAR(time_until(Step::MendedPot), 0, kFrames);
}

// A picture's size is its hit box, so redrawing one can spoil a hint.
TEST_F(Terrace, EveryDragThatTheHandShowsHitsAndLeadsOnInItsOwnTime) {
  struct Case {
    const char* tool;
    StepNumber step;
    // From a little right of and below the tool.
    Vec2 to;
    StepNumber next;
    Seconds takes;
  };
  const Case cases[] = {
      {"Road_cutter_01tvqev.png", Step::Cutter, {475.921936f, 566.273743f}, Step::Cutter, 2.7},
      {"Road_cutter_02tvqev.png", Step::Cutter, {475.921936f, 566.273743f}, Step::Patch, 2.8 + 1 + 1.2},
      {"031tvqev.png", Step::Patch, {479.432f, 413.144f}, Step::Welder, 3.2},
      {"hammertvqev.png", Step::Hammer, {751.402f, 408.941f}, Step::Hammer, 5.2},
      // The trim takes 6.09 s, which ends in the step at 6.1 s.
      {"025tvqev.png", Step::Scissors, {552.742f, 547.655f}, Step::FlowerCan, 6.1 + 1 + 1.2},
      {"hanging-water-pot_01tvqev.png", Step::HangingPot, {538.145f, 113.294f}, Step::PotPiece, 2.2},
      {"pottvqev_4.png", Step::PotPiece, {921.908203f, 151.552628f}, Step::PotPiece, 1.2},
      {"ropetvqev.png", Step::Rope, {450.590515f, 172.032669f}, Step::Rope, 2.2},
      {"pottvqev_1.png", Step::MendedPot, {512.767639f, 617.473938f}, Step::PotCan, 2.2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.tool);
    ASSERT_EQ(play_until(driver_, 5, awaits(each.step) && showing(each.tool), {.order = {2, 3, 4, 1, 5}}),
              std::nullopt);
    // The pot piece's hint starts from a point of its own.
    const Vec2 from = each.step.value == static_cast<int>(Step::PotPiece)    ? Vec2{664.756042f, 99.328461f}
                      : each.step.value == static_cast<int>(Step::MendedPot) ? Vec2{519.676147f, 161.792648f}
                                                                             : at(each.tool) + Vec2{35, -35};
    driver_.down(from);
    driver_.step();
    ASSERT_TRUE(holds(each.step));
    for (int move = 1; move <= 60 && holds(each.step); ++move) {
      driver_.move(from + (each.to - from) * (static_cast<float>(move) / 60));
      driver_.step();
    }
    ASSERT_FALSE(holds(each.step));
    driver_.up();
    EXPECT_NEAR(time_until(each.next), each.takes, kToTheStep);
  }
}

// The mended pot hangs, the can fills it, and 6.7 s after that the room is done.
TEST_F(Terrace, TheLastAreaBringsTheFinaleInItsOwnTime) {
  play_to(Step::PotCan, {1, 2, 3, 4, 5});
  carry("water_can2tvqev.png", {477.026f, 447.93f});
  const Seconds hit = driver_.time();
  driver_.up();
  driver_.wait_until([this] { return driver_.times_played("cheer.mp3") > 0; }, 10);
  EXPECT_NEAR(driver_.time() - hit, 6.7, kToTheStep);
  driver_.wait(1);
  EXPECT_TRUE(next_is_showing());
}

}  // namespace
}  // namespace playthrough
