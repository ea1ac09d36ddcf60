// The storeroom's own counts and times. every_room_test.cpp plays it to its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rooms/room_test.h"

namespace playthrough {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// As `--order` counts them.
enum Object { kStair = 1, kFan, kToolBox, kSwitchBoard, kWall };

// The base only stores the level number, so nothing is open until a test calls open_level or
// play_to. The latter ends by forgetting what the driver has heard, so counts read after it start
// from there.
class Storeroom : public HubTest {
 protected:
  Storeroom() : HubTest(8) {}
};

TEST_F(Storeroom, ALateSkipDoesNotBringBackTheIndicatorOfAMendedObject) {
  driver_.open_level(8);
  EXPECT_NEAR(time_until(showing("BV_c_fix_indicator.png")), 10.7, kToTheStep);

  driver_.open_level(8);
  // Ten seconds is 0.7 s short of the 10.7 s just measured, so the skip comes when the untouched
  // intro is about to show its indicator by itself.
  driver_.wait(10);
  driver_.tap({965, 260});
  driver_.tap({933, 363});
  ASSERT_EQ(play_until(driver_, 8, scene_is("Storeroom_Process_1")), std::nullopt);
  ASSERT_EQ(play_until(driver_, 8, showing("SV_brush_use_0.png", {.tag = kFinished})), std::nullopt);
  // Called for its wait alone; the next time_until then counts from the step in which the hub is
  // back.
  time_until(scene_is("Storeroom_View"));
  EXPECT_NEAR(time_until(showing("SV_1_step_new.png")), 0.5, kToTheStep);
  driver_.wait(2);
  // The nearest indicator still showing has to be another object's: one at exactly 933.236,
  // 363.249 would mean that the mended object's had come back.
  EXPECT_NE(find("BV_c_fix_indicator.png", {.near = Vec2{933, 363}})->position(), (Vec2{933.236f, 363.249f}));
}

// A task is built a little before it covers the hub, and counts its time from then on.
TEST_F(Storeroom, EveryTaskBringsItsFirstToolOneAndAFifthSecondsAfterItCoversTheHub) {
  for (int task = kStair; task <= kWall; ++task) {
    SCOPED_TRACE(task);
    play_to(task, scene_is(numbered("Storeroom_Process_%d", task)));
    EXPECT_NEAR(time_until({[this] { return driver_.times_played("tool_come.mp3") > 0; }}), 1.2, kToTheStep);
  }
}

TEST_F(Storeroom, AScrewTakesItsTimeAndOnlyTheFirstGetsABurst) {
  play_to(kStair, "SV_screw_driver_thumb.png");
  carry("SV_screw_driver_thumb.png", {831, 347});
  driver_.up();
  EXPECT_NEAR(time_until(showing("SV_screw_driver_thumb.png", kReady)), 2.8, kToTheStep);
  carry("SV_screw_driver_thumb.png", {170, 347});
  driver_.up();
  EXPECT_NEAR(time_until(showing("SV_Stair_1.png", kReady)), 3.8, kToTheStep);
  // Nothing is forgotten between the two screws, so the trace covers both: a burst for the second
  // as well would give 2.
  EXPECT_EQ(std::ranges::count_if(driver_.traced("sound", "name"),
                                  [](const std::string& clip) { return clip.starts_with("magical_sound_"); }),
            1);
}

TEST_F(Storeroom, RubsTakeTheirMovesAndKeepTheirProgressWhenTheToolIsLetGo) {
  struct Rub {
    Object object;
    std::string tool;
    std::string dirt;
    Vec2 finger;
    int moves;
    float percent;
  };
  for (const Rub& rub : {Rub{kFan, "SC_hanky_thumb.png", "SC_Dust.png", {520, 300}, 250, 97.5f},
                         Rub{kToolBox, "SV_spray_thumb.png", "SV_Tool3_Dirt_2.png", {340, 300}, 125, 50},
                         Rub{kSwitchBoard, "SC_spider_net_broom_thumb.png", "SV_4_dust_5.png", {800, 480}, 250, 20}}) {
    SCOPED_TRACE(rub.tool);
    play_to(rub.object, rub.tool);
    carry(rub.tool, rub.finger);
    // Each carry makes one move over the dirt itself, hence the 2: for the fan 1 + 248 + 1 = 250,
    // for the tool box 1 + 123 + 1 = 125. One move short of that, the dirt must still show.
    driver_.wiggle(rub.moves - 2);
    let_go();
    EXPECT_GT(sprite(rub.dirt).opacity(), 0);
    carry(rub.tool, rub.finger);
    EXPECT_EQ(sprite(rub.dirt).opacity(), 0);
    EXPECT_NEAR(task().progress.percentage(), rub.percent, 0.01);
    driver_.up();
  }
}

TEST_F(Storeroom, ASecondFingerCannotStrandAPieceAboveTheScreen) {
  const When bolts_wait = showing("SC_glass.png", {.tag = kFinished}) && showing("SV_bolt_thumb.png", kReady);
  const When parts_wait = showing("SV_Wall_Thumb_1.png", kReady);
  struct Pair {
    Object object;
    When reached;
    std::string image;
    Vec2 home;
    Vec2 fellow;
  };
  for (const Pair& pair :
       {Pair{kFan, bolts_wait, "SV_bolt_thumb.png", {853.867f, 96.961f}, {950, 108}},
        Pair{kSwitchBoard, showing("SC_Dust_1.png", kReady), "SC_Dust_1.png", {634.695f, 181.635f}, {685, 180}},
        Pair{kWall, parts_wait, "SV_Wall_Thumb_1.png", {343.822f, 75.635f}, {709, 77}}}) {
    SCOPED_TRACE(pair.image);
    play_to(pair.object, pair.reached);
    driver_.wait(1.1);
    // The first finger holds the piece at the top edge while a second goes down on its fellow and
    // lifts again. Only then is the first released, and the piece must be home within the 0.4 s
    // that let_go waits.
    carry(pair.home, {400, 767});
    driver_.down(pair.fellow, 1);
    driver_.step();
    driver_.up(1);
    let_go();
    EXPECT_LT((find(pair.image, {.near = pair.home})->position() - pair.home).length(), 0.1f);
  }
}

TEST_F(Storeroom, NeitherASecondTouchNorACancelLeavesASoundLooping) {
  play_to(kToolBox, "SV_spray_thumb.png");
  carry("SV_spray_thumb.png", {100, 100});
  driver_.down({100, 180}, 1);
  driver_.step();
  EXPECT_THAT(driver_.looping_clips(), UnorderedElementsAre("MM_Bg.mp3", "Benra_spray.mp3"));
  // Both touches are cancelled, the second finger's first, and no release follows, so the cancels
  // alone have to stop the clip by the next step.
  driver_.cancel(1);
  driver_.cancel();
  driver_.step();
  EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3"));

  play_to(kSwitchBoard, showing("LP_Cable_1_2.png"));
  carry(Vec2{333, 291}, {330, 400});
  driver_.down({458, 255}, 1);
  driver_.step();
  EXPECT_THAT(driver_.looping_clips(), UnorderedElementsAre("MM_Bg.mp3", "electric.mp3"));
  driver_.cancel(1);
  driver_.cancel();
  driver_.step();
  EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3"));
}

TEST_F(Storeroom, ACableJoinsFromEitherEndButOnlyToItself) {
  play_to(kSwitchBoard, showing("LP_Cable_1_2.png"));
  carry(Vec2{333, 291}, {500, 110});
  let_go();
  EXPECT_TRUE(find("LP_Cable_2_1.png") && find("LP_Cable_3_1.png"));
  // Joining swaps the picture while the finger is still down: cable 3 turns to _2, and cable 2
  // keeps its _1.
  carry(Vec2{478, 162}, {458, 255});
  EXPECT_TRUE(find("LP_Cable_2_1.png") && find("LP_Cable_3_2.png"));
}

TEST_F(Storeroom, TheToolBoxOpensOnceAndItsSceneEndsAfterTheClosingTap) {
  play_to(kToolBox, "SV_Thumb_Fix_Use_1.png");
  driver_.tap({512, 353});
  EXPECT_EQ(driver_.times_played("Box Open Tap.mp3"), 0);
  // Placed, it waits half a second; then the tray slides out, and comes back with the next tool.
  carry("SV_Thumb_Fix_Use_1.png", Vec2{512.767f, 377.815f} - Vec2{0, 80});
  EXPECT_NEAR(time_until(showing("SV_Thumb_Fix_Use_2.png", kReady)), 1.5, kToTheStep);

  play_to(kToolBox, showing("SV_P3_open_box.png", {.tag = 30}));
  // A down and a step, with no release, start the clock in the step of the touch. The clip comes 2
  // s later and the hub 1.2 s after the clip, 3.2 s in all.
  driver_.down({512, 353});
  driver_.step();
  EXPECT_NEAR(time_until({[this] { return driver_.times_played("HD_Particle.mp3") > 0; }}), 2, kToTheStep);
  EXPECT_NEAR(time_until(scene_is("Storeroom_View")), 1.2, kToTheStep);
}

TEST_F(Storeroom, AWallPartFitsOnlyItsOwnSlotAndQuickPlacingEndsTheTaskOnce) {
  play_to(kWall, "SV_Wall_Thumb_1.png");
  time_until(showing("SV_Wall_Thumb_3.png", kReady));
  // This is the finger position that places part 2 further down, so part 1 must not count there.
  carry("SV_Wall_Thumb_1.png", {493, 396});
  let_go();
  EXPECT_EQ(task().StepCounter, 0);

  // The first part settles after the third is placed, and so it is the one that ends the task.
  const Seconds first_placed = driver_.time() + 2 * kStepSeconds;
  // A carry takes two steps, one for the press and one for the move, so the parts are placed 2, 4
  // and 6 steps from here.
  for (int number = 1; const Vec2 finger : {Vec2{250, 202}, {493, 396}, {739, 294}}) {
    carry(numbered("SV_Wall_Thumb_%d.png", number++), finger);
    driver_.up();
  }
  EXPECT_NEAR(driver_.time() + time_until(scene_is("Storeroom_View")) - first_placed, 1.9 + 1.5 + 3, kToTheStep);
  EXPECT_EQ(driver_.times_played("HD_Particle.mp3"), 1);
}

}  // namespace
}  // namespace playthrough
