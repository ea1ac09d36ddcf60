// The living room's own counts and times. every_room_test.cpp plays it to its end.
#include <gtest/gtest.h>

#include "rooms/livingroom/living_room.h"
#include "rooms/room_test.h"

namespace playthrough {
namespace {

using livingroom::Step;

class Living : public RoomTest {
 protected:
  Living() : RoomTest(6) {}

  static const LivingRoom& room() { return *scene_as<LivingRoom>(); }

  int praises() const {
    int heard = 0;
    for (int number = 1; number <= 10; ++number) {
      heard += driver_.times_played(numbered("appreciation_sound_%d.mp3", number));
    }
    return heard;
  }
};

// 156 letters at 0.08 s from 2.1 s take 157 ticks, and the intro ends a second after the last: at 15.66 s, which is
// in the step that ends at 15.6667 s.
TEST_F(Living, TakesItsFirstTapASecondAfterTheLastLetter) {
  EXPECT_NEAR(time_until(Step::Choose), 940 * kStepSeconds, kToTheStep);
}

TEST_F(Living, EachAreaTakesItsFirstTouchWhenItsToolHasCome) {
  const struct {
    Vec2 tap;
    Step first;
    Seconds after;
  } areas[] = {{{323, 647}, Step::Screwdriver, 2.5},
               {{748, 529}, Step::Drawers, 2},
               {{727, 680}, Step::Meter, 2.5},
               {{953, 370}, Step::Cushion, 1.8},
               {{224, 294}, Step::NetCleaner, 2.5}};
  for (const auto& area : areas) {
    driver_.open_level(6);
    time_until(Step::Choose);
    press(area.tap);
    driver_.up();
    EXPECT_NEAR(time_until(area.first), area.after, kToTheStep) << static_cast<int>(area.first);
  }
}

// An area's end takes taps in the overview half a second after the close-up starts to shrink, and its marker bursts a
// second after that.
TEST_F(Living, TheOverviewTakesTapsAgainHalfASecondIntoAnAreasClose) {
  play_to(Step::RightCurtain);
  press({759, 318});
  driver_.up();
  EXPECT_NEAR(time_until(Step::Choose), 1.5, kToTheStep);
}

// Counted from the step of the tap, or of the move that hits, each sound that a step starts comes in the very step that
// its delays add up to, however many links of the chain lie between.
TEST_F(Living, EachChainKeepsItsTimesToTheStep) {
  // Three keys in their locks, and the fourth carried until it hits.
  const auto fitting_the_keys = [this] {
    driver_.wait(2);
    const std::pair<Vec2, Vec2> keys[] = {
        {{299, 74}, {198, 208}}, {{441, 74}, {409, 197}}, {{583, 74}, {595, 200}}, {{727, 74}, {804, 215}}};
    for (const auto& [thumb, lock] : keys) {
      dragging(Step::Keys, thumb, lock)();
      if (thumb == keys[3].first) break;
      driver_.up();
      driver_.wait(0.6);
    }
  };
  const std::vector<std::string> four_blows(4, "hammer_hit.mp3");
  const std::vector<std::string> four_stitches(4, "DT_Stich_Sound.mp3");
  // In the order in which the areas are played.
  const Chain<Step> chains[] = {
      // The flash in the next frame, and the tray after its 1.5 s wait.
      {Step::Choose, tapping({323, 647}), {"dresup_change.mp3", "tool_come.mp3"}, {kStepSeconds, 1.5}},
      // The tray goes after 3.2 s, and the bin comes 1.3 s after that.
      {Step::Screwdriver,
       dragging(Step::Screwdriver, {137, 183}, {270, 581}),
       {"tool_come.mp3", "tool_come.mp3"},
       {3.2, 4.5}},
      {Step::RightCurtain, tapping({759, 318}), {"dresup_change.mp3", "popup_close1.mp3"}, {1, 1.5}},
      // The panel drops after 1.3 s, and the tray shows with its whoosh 1.3 s after that, for the keys to be turned.
      {Step::Keys, fitting_the_keys, {"tool_come.mp3", "tool_come.mp3"}, {1.3, 2.6}},
      {Step::MeterButton, tapping({418, 137}), {"machine_button.mp3", "tool_come.mp3"}, {0.5, 2.2}},
      {Step::CoverOff, tapping({508, 239}), {"tool_come.mp3"}, {1.3}},
      {Step::Screen, tapping({474, 258}), {"dresup_change.mp3", "popup_close1.mp3"}, {3.7, 4.2}},
      // A stitch at the hit and one after each 0.8 s move.
      {Step::Needle, dragging(Step::Needle, {159, 182}, {843, 593}), four_stitches, {0, 0.8, 1.6, 2.4}},
      // Each blow is two turns of 0.25 s.
      {Step::Hammer, dragging(Step::Hammer, {135, 201}, {352, 370}), four_blows, {0.5, 1, 1.5, 2}},
  };
  for (const auto& chain : chains) {
    SCOPED_TRACE(static_cast<int>(chain.step));
    play_to(chain.step);
    expect_heard_at(chain.act, chain.clips, chain.at);
  }
}

TEST_F(Living, ACobwebFadesFor226MovesAndIsCountedOnTheNext) {
  play_to(Step::NetCleaner);
  const Sprite& web = *find("LRL_web.png", {.near = Vec2{276, 642}});
  carry("LRL_net_cleaner_thumb.png", {356, 372});
  driver_.wiggle(225);
  EXPECT_EQ(web.opacity(), 29);
  EXPECT_NEAR(room().progress.percentage(), 226 * 0.22222, 0.01);
  driver_.wiggle(1);
  EXPECT_EQ(web.opacity(), 0);
  EXPECT_EQ(room().StepCounter, 1);
  // Let go, it goes home with the count kept, and the hand points at the other web.
  let_go();
  EXPECT_EQ(room().StepCounter, 1);
  EXPECT_TRUE(awaiting(Step::NetCleaner));
}

// A stroke across the unseen ends does nothing until the pop-up that shows them is open.
TEST_F(Living, SpringsAndWiresWeldOnlyInTheirOwnPopUps) {
  const std::pair<Step, std::pair<Vec2, Vec2>> strokes[] = {{Step::Cushion, {{394, 494}, {652, 494}}},
                                                            {Step::Meter, {{317, 488}, {681, 331}}}};
  for (const auto& [step, ends] : strokes) {
    driver_.open_level(6);
    play_to(step);
    driver_.forget();
    driver_.drag(ends.first, ends.second);
    EXPECT_EQ(driver_.times_played("welding.mp3"), 0);
    EXPECT_EQ(driver_.times_played("cable_repair.mp3"), 0);
  }
}

// The remote takes taps 3 s after the last wire is joined, or 3.5 s when that is the blue one: its pop-up closes half a
// second later.
TEST_F(Living, TheRemoteIsReadyLaterWhenTheBlueWireIsJoinedLast) {
  const std::pair<Vec2, Vec2> red{{317, 488}, {681, 331}};
  const std::pair<Vec2, Vec2> blue{{330, 294}, {707, 499}};
  const std::pair<Vec2, Vec2> others[] = {{{373, 427}, {654, 440}}, {{347, 361}, {678, 387}}};
  std::vector<Seconds> waits;
  for (const auto& [first, last] : {std::pair{red, blue}, std::pair{blue, red}}) {
    driver_.open_level(6);
    play_to(Step::Wires);
    driver_.forget();
    for (const auto& [from, to] : others) driver_.drag(from, to);
    driver_.drag(first.first, first.second);
    const int joined = driver_.times_played("cable_repair.mp3");
    press(last.first);
    carry_until(last.second, [&] { return driver_.times_played("cable_repair.mp3") > joined; });
    driver_.up();
    EXPECT_EQ(driver_.times_played("cable_repair.mp3"), 4);
    waits.push_back(time_until(Step::Remote));
  }
  EXPECT_NEAR(waits[0], 3.5, kToTheStep);
  EXPECT_NEAR(waits[1], 3, kToTheStep);
}

// The spark's marker is as wide as a wire's ends, so a stroke that stops a little short of the far end still joins.
TEST_F(Living, AWireJoinsFromAFingerWidthAway) {
  play_to(Step::Wires);
  driver_.forget();
  driver_.down({317, 488});
  driver_.step();
  driver_.move({318, 488});
  driver_.step();
  driver_.move({681, 331 - 80});
  driver_.step();
  driver_.up();
  EXPECT_EQ(driver_.times_played("cable_repair.mp3"), 1);
}

// Once the meter's button has been pressed, pressing it again does not send the meter off twice.
TEST_F(Living, TheMeterButtonWorksOnce) {
  play_to(Step::MeterButton);
  const Vec2 button = sprite("LRL_btn_1.png").screen_box().centre();
  driver_.tap(button);
  driver_.wait(0.5);
  driver_.tap(button);
  play_to(Step::WireBox);
  EXPECT_EQ(sprite("LRL_meter_use.png").position(), (Vec2{-628, 130}));
}

// A key let go can be caught again on its way home, and still goes in.
TEST_F(Living, AKeyCaughtOnItsWayHomeStillFitsItsLock) {
  play_to(Step::Keys);
  driver_.wait(1);
  carry("LRL_key_thumb1.png", {500, 400});
  ASSERT_TRUE(holds(Step::Keys));
  driver_.up();
  driver_.step(6);
  driver_.down({299, 74});
  driver_.step();
  ASSERT_TRUE(holds(Step::Keys));
  driver_.slide({198, 208});
  driver_.up();
  driver_.wait(0.6);
  EXPECT_EQ(room().StepCounter, 1);
  EXPECT_TRUE(find("LRL_key_use1.png", {.near = Vec2{198, 258}})->shown());
}

// A second finger can carry a hook onto its place at once; the tray still brings the others back.
TEST_F(Living, HooksHungAtOnceLeaveTheOthersOnTheTray) {
  play_to(Step::NewHooks);
  driver_.wait(1);
  driver_.down({200, 420}, 1);
  driver_.step();
  driver_.down({129, 190});
  driver_.step();
  driver_.move({234, 502}, 1);
  driver_.step();
  driver_.up();
  driver_.up(1);
  driver_.wait(1);
  EXPECT_EQ(room().StepCounter, 1);
  EXPECT_EQ(find("LRL_hook_fix.png", {.near = Vec2{165, 177}})->position(), (Vec2{165, 177}));
  EXPECT_EQ(find("LRL_hook_fix.png", {.near = Vec2{191, 169}})->position(), (Vec2{191, 169}));
  EXPECT_EQ(sprite("LRL_tool_hand.png").position(), (Vec2{99, 101}));
}

// The window's end bursts over its own marker only, even when the next area is entered before that.
TEST_F(Living, AFinishedAreaCelebratesItselfOnly) {
  play_to(Step::RightCurtain);
  driver_.tap({759, 318});
  driver_.wait(0.5);
  driver_.forget();
  driver_.wait(1.1);
  driver_.tap({748, 529});
  driver_.wait(1.2);
  EXPECT_EQ(praises(), 1);
}

TEST_F(Living, ToolsAndThingsTakeTheirTurnsOnly) {
  // The rusty hooks wait for the bin, and the hammer's spots for the hammer.
  play_to(Step::Screwdriver);
  carry("LRL_dirty_hook.png", {109, 99});
  EXPECT_FALSE(holds(Step::Screwdriver));
  EXPECT_FALSE(holds(Step::DirtyHooks));
  let_go();
}

// A picture's size is its hit box, so redrawing one can spoil a step.
TEST_F(Living, NothingHitsOnItsFirstMoveWhereverItIsGrabbed) {
  // In the order in which the areas are played.
  const std::pair<Step, const char*> drags[] = {{Step::Screwdriver, "LRL_scre_driver_thumb.png"},
                                                {Step::Keys, "LRL_key_thumb2.png"},
                                                {Step::RubberEdges, "LRL_rubber_edge_thumb_1.png"},
                                                {Step::Meter, "LRL_meter_use.png"},
                                                {Step::Cells, "LRL_cell_1.png"},
                                                {Step::Needle, "LRL_needle_thumb.png"},
                                                {Step::NewStrip, "LRL_fix_strip.png"},
                                                {Step::Hammer, "LRL_hammer_thumb.png"}};
  for (const auto& [step, image] : drags) {
    play_to(step);
    // Some arrive after the step is armed.
    driver_.wait(1);
    ASSERT_NE(find(image), nullptr) << image;
    ASSERT_NO_FATAL_FAILURE(grab_by_each_corner(image, step));
  }
}

}  // namespace
}  // namespace playthrough
