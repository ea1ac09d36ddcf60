// The study room's own counts and times. every_room_test.cpp plays it to its end.
#include <gtest/gtest.h>

#include "rooms/room_test.h"

namespace playthrough {
namespace {

// As `--order` counts them.
enum Object { kChair = 1, kMap, kCupboard, kLamp, kLaptop };

constexpr Vec2 kSkip{965, 260};
// The late skip test compares a position with this exactly, so a rounded value would differ from
// the indicator's own place and let that check pass even with the indicator back.
constexpr Vec2 kChairIndicator{368.739f, 326.804f};

class Studyroom : public HubTest {
 protected:
  Studyroom() : HubTest(3) {}

  // Exact, not at least: once a further item is counted, it no longer holds.
  static When counted(int items) {
    return in<RoomScene>([items](const RoomScene& task) { return task.StepCounter == items; });
  }
};

TEST_F(Studyroom, ALateSkipDoesNotBringBackTheIndicatorOfAMendedObject) {
  driver_.open_level(3);
  EXPECT_NEAR(time_until(showing("BV_c_fix_indicator.png")), 8.4, kToTheStep);

  // In the second between the last letter and the end of the intro.
  driver_.open_level(3);
  driver_.wait(7.8);
  driver_.tap(kSkip);
  const Seconds tapped = driver_.tap(kChairIndicator);
  EXPECT_NEAR(time_since(tapped, scene_is("Studyroom_Process_1")), 0.1, kToTheStep);
  ASSERT_EQ(play_until(driver_, 3, showing("SRV_hammer.png", {.tag = kFinished})), std::nullopt);
  time_until(scene_is("Studyoom_View"));
  EXPECT_NEAR(time_until(showing("SRV_Chair_02.png")), 0.5, kToTheStep);
  driver_.wait(2);
  EXPECT_NE(find("BV_c_fix_indicator.png", {.near = kChairIndicator})->position(), kChairIndicator);
}

TEST_F(Studyroom, ATaskIsBuiltAtTheTapButNothingOfItIsHeardBeforeItIsPushed) {
  struct Opening {
    Vec2 indicator;
    std::string task;
    std::string first_clip;
    Seconds after_push;
  };
  for (const Opening& opening : {Opening{kChairIndicator, "Studyroom_Process_1", "tool_come.mp3", 1.2},
                                 Opening{{383.728f, 632.623f}, "Studyroom_Process_2", "tool_come.mp3", 1.2},
                                 // No flash: the tray sets off as the lamp arrives.
                                 Opening{{589.202f, 513.71f}, "Studyroom_Process_4", "tool_come.mp3", 0},
                                 Opening{{441.343f, 496.264f}, "Studyroom_Process_5", "ch_glass_crack.mp3", 1.2}}) {
    SCOPED_TRACE(opening.task);
    driver_.open_level(3);
    time_until(showing("BV_c_fix_indicator.png"));
    // The room is opened here without play_to and its forgetting, so what was heard before the tap
    // has to be counted off.
    const int heard = driver_.times_played(opening.first_clip);
    const Seconds tapped = driver_.tap(opening.indicator);
    // Goes to the push one step at a time, so that a clip started by the build alone is caught
    // before the scene arrives.
    while (!scene_is(opening.task).holds()) {
      ASSERT_EQ(driver_.times_played(opening.first_clip), heard);
      driver_.step();
    }
    EXPECT_NEAR(driver_.time() - tapped, 0.1, kToTheStep);
    // Counted from the push. The lamp's 0 means that its clip is heard in the very step in which
    // the scene arrives, since one step more would already exceed kToTheStep.
    EXPECT_NEAR(time_until({[&] { return driver_.times_played(opening.first_clip) > heard; }}), opening.after_push,
                kToTheStep);
  }
}

TEST_F(Studyroom, TheLastScrewOrNailEndsItsTaskFiveSecondsLater) {
  struct Last {
    Object object;
    std::string tool;
    std::string target;
    // From the target to the finger that brings the tool's marker onto it.
    Vec2 finger;
  };
  for (const Last& last : {Last{kChair, "SRV_hammer.png", "SRV_P1_Nail_02.png", {0, -160}},
                           Last{kLamp, "SV_screw_driver_thumb.png", "SRV_screw_03.png", {0, -60}}}) {
    SCOPED_TRACE(last.tool);
    play_to(last.object, counted(3) && showing(last.tool, kReady) && showing(last.target, {.tag = kPending}));
    // Aims by the target's own position: a finger 160 below the nail, or 60 below the screw, hits
    // in the carry's single move, so the counter is 4 before any release.
    carry(last.tool, find(last.target, {.tag = kPending})->position() + last.finger);
    ASSERT_EQ(task().StepCounter, 4);
    // The hop, two turns or blows of 0.6 s each, a wait, and three seconds of stars.
    EXPECT_NEAR(time_until(scene_is("Studyoom_View")), 0.5 + 1.2 + 0.5 + 3, kToTheStep);
  }
}

TEST_F(Studyroom, TheSwitchLightsTheScreenThenTheStarsComeAndTheTaskEnds) {
  play_to(kLaptop, "SRV_Swich_1.png");
  const Seconds tapped = driver_.tap(find("SRV_Swich_1.png")->position());
  // All three times count from the one tap and are awaited in rising order, as the driver only
  // runs forward: the scene ends 4 - 2.2 = 1.8 s after the clip.
  EXPECT_NEAR(time_since(tapped, showing("SRV_P5_wallpaper.png")), 0.2, kToTheStep);
  EXPECT_NEAR(time_since(tapped, {[this] { return driver_.times_played("HD_Particle.mp3") > 0; }}), 2.2, kToTheStep);
  EXPECT_NEAR(time_since(tapped, scene_is("Studyoom_View")), 4, kToTheStep);
}

TEST_F(Studyroom, TheDustTakes250MovesAndKeepsItsProgressWhenTheTowelIsLetGo) {
  play_to(kLamp, "SCR_towel.png");
  carry("SCR_towel.png", {498, 296});
  // The two carries add a move each: 1 + 248 + 1 = 250. After 249 the dust must still show, and
  // the last move, made after the release, clears it.
  driver_.wiggle(248);
  let_go();
  EXPECT_GT(sprite("SC_Tool_3_dust.png").opacity(), 0);
  carry("SCR_towel.png", {498, 296});
  EXPECT_EQ(sprite("SC_Tool_3_dust.png").opacity(), 0);
  EXPECT_NEAR(task().progress.percentage(), 97.5, 0.01);
}

TEST_F(Studyroom, ASecondFingerCannotStrandAPictureAboveTheScreen) {
  play_to(kMap, "SRV_Thumb_1.png");
  const Vec2 home = find("SRV_Thumb_1.png")->position();
  carry(home, {400, 767});
  driver_.down(find("SRV_Thumb_2.png")->position(), 1);
  driver_.step();
  driver_.up(1);
  let_go();
  EXPECT_LT((find("SRV_Thumb_1.png")->position() - home).length(), 0.1f);
  EXPECT_EQ(sprite("SRV_Shadow_Image_2.png").opacity(), 0);
}

TEST_F(Studyroom, APictureLetGoTidiesItsOwnSlotAndNoOther) {
  play_to(kMap, "SRV_Thumb_1.png");
  carry("SRV_Thumb_1.png", {100, 400});
  driver_.up();
  driver_.step();
  // The second is placed while the first is still on its way home.
  carry("SRV_Thumb_2.png", {330, 232});
  driver_.up();
  driver_.wait(0.5);
  // The first picture's way home ends during the wait above; that may clear shadow 1, but must
  // leave the picture just placed in slot 2 opaque.
  EXPECT_EQ(sprite("SRV_Shadow_Image_1.png").opacity(), 0);
  EXPECT_EQ(sprite("SRV_Use_2.png").opacity(), kOpaque);
}

TEST_F(Studyroom, ANailThatHitsHidesItselfAndNotTheOneHeldNext) {
  play_to(kChair, "SRV_P1_Nail_00.png");
  driver_.wait(0.6);
  carry(Vec2{904.505f, 138.016f}, Vec2{421.47f, 546.036f} - Vec2{0, 60});
  driver_.up();
  // Picks up the next nail straight after the first is released, so that whatever the first one's
  // hit hides is hidden while another is held.
  carry(Vec2{943.396f, 159.742f}, {700, 600});
  driver_.wait(0.4);
  // A held nail rides 100 above the finger: with the finger at 700, 600 the picture must be found
  // at 700, 700.
  const Vec2 carried = driver_.finger_at() + Vec2{0, 100};
  EXPECT_LT((find("SRV_P1_Nail_02.png", {.near = carried})->position() - carried).length(), 0.1f);
  EXPECT_EQ(task().StepCounter, 1);
}

TEST_F(Studyroom, ACancelledDragIsAReleaseThatBringsTheTrayBack) {
  play_to(kCupboard, "SRV_fevicol.png");
  const Vec2 home = find("SRV_fevicol.png")->position();
  carry(home, {300, 300});
  driver_.cancel();
  driver_.wait(0.4);
  EXPECT_LT((find("SRV_fevicol.png")->position() - home).length(), 0.1f);
  // Being at home is not enough: a return still running could be close to it, so no action may be
  // left on the sprite.
  EXPECT_FALSE(sprite("SRV_fevicol.png").running_actions() > 0);
  EXPECT_LT((find("SV_tool_hand.png")->position() - Vec2{968.714f, 55.118f}).length(), 0.1f);
}

}  // namespace
}  // namespace playthrough
