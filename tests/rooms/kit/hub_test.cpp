/*
 * Plays a task with two tools, and then a hub that opens such a task for each of its two objects,
 * and checks what is seen and heard. The first tests open the task by itself and look at what a
 * finger holds and where the tray stands. The later ones wait for the hub's TouchLock to fall to 0
 * before they tap an object, carry both nails into holes in the task, and time the way back to the
 * hub and on to the cheer.
 */
#include "rooms/kit/hub_scene.h"
#include "rooms/kit/kit_test.h"
#include "rooms/kit/process_scene.h"
#include "rooms/kit/styles.h"

namespace {

using playthrough::next_is_showing;
using playthrough::scene_as;

constexpr Vec2 kNailA{850, 150};
constexpr Vec2 kNailB{950, 350};
constexpr Vec2 kHoleA{300, 150};
constexpr Vec2 kHoleB{300, 350};
constexpr Vec2 kTrayRest{935.594f, 98.059f};

// Two nails go into two holes. The tray makes way for the second.
class NailTask : public ProcessScene {
 public:
  NailTask() : ProcessScene(task_style("white_bg.png", nullptr)) {
    holes_ = add_sprites(*this, kThing, {kHoleA, kHoleB});
    for (const Vec2 home : {kNailA, kNailB}) {
      // Both nails are alike, and either fits either hole. The tray stays where it is for the
      // first and slides 500 points aside for the second.
      nails.push_back(add_tool({.thumb = kThing,
                                .use = "dummy_dot.png",
                                .home = home,
                                .moves_tray = true,
                                .moves_tray_from = 1,
                                .on_move = [this](TaskTool& nail) { try_holes(nail); }}));
    }
    on_come(1, [this] {
      bring_tray();
      bring_in(nails);
    });
    open();
  }

  using ProcessScene::tray;
  std::vector<TaskTool*> nails;

 private:
  // Without a hit the nail stays in hand and its next move tries again. The first hit raises the
  // counter to 1 and the task goes on; the second makes it 2 and closes the task.
  void try_holes(TaskTool& nail) {
    const auto hole = hits(holes_);
    if (!hole) return;
    finish_drag();
    Nodes{&nail, holes_[*hole]}.set({.tag = kDone});
    if (++StepCounter == 2) Popup_Close(3);
  }

  Nodes holes_;
};

class TaskTest : public KitTest {
 protected:
  TaskTest() { game.wait(1.8); }

  // Opened before the two references, which are bound to its nails, and before the constructor's
  // body waits for them to come in.
  NailTask& task = open<NailTask>();
  TaskTool& first = *task.nails[0];
  TaskTool& second = *task.nails[1];
};

// The second finger picks up nothing, yet cancelling it sends home the nail that the first one
// holds.
TEST_F(TaskTest, ANewTouchPicksNothingWhileSomethingIsHeld) {
  press(kNailA);
  game.slide({600, 600});
  press(kNailB, 1);
  EXPECT_EQ(second.image(), kThing);
  game.cancel(1);
  game.wait(0.4);
  EXPECT_EQ(first.position(), kNailA);
  EXPECT_EQ(game.times_played("button_touch.mp3"), 1);
}

// The second nail is picked up while the first still flies home. The end of that flight must reset
// the first nail's picture and depth, not those of the nail now in hand.
TEST_F(TaskTest, AReturnEndsOnTheToolThatItBeganWith) {
  game.drag(kNailA, {600, 600});
  press(kNailB);
  game.wait(0.4);
  EXPECT_EQ(first.image(), kThing);
  EXPECT_EQ(first.z(), 1);
  EXPECT_EQ(second.image(), "dummy_dot.png");
  EXPECT_EQ(second.z(), 100);
}

TEST_F(TaskTest, AMovingToolCannotBePicked) {
  game.drag(kNailA, kNailA + Vec2{5, 0});
  game.tap(kNailA);
  EXPECT_EQ(game.times_played("button_touch.mp3"), 1);
}

TEST_F(TaskTest, TheTrayMakesWayForTheLastPieceOnly) {
  press(kNailA);
  game.wait(0.3);
  EXPECT_NEAR(task.tray->position().x, kTrayRest.x, 0.01);
  game.slide(kHoleA);
  lift();

  press(kNailB);
  game.wait(0.3);
  EXPECT_NEAR(task.tray->position().x, kTrayRest.x + 500, 0.01);
  lift();
  game.wait(0.3);
  EXPECT_NEAR(task.tray->position().x, kTrayRest.x, 0.01);
}

constexpr Vec2 kLeft{200, 500};
constexpr Vec2 kRight{600, 500};

template <class Task>
class Hub : public HubScene {
 public:
  Hub(RoomStyle room_style, HandOver hand_over, const RoomIntroOptions& intro)
      : HubScene(std::move(room_style), hand_over) {
    // Either object adds to the same count, so a test tells a mend by the count going up.
    for (const Vec2 point : {kLeft, kRight}) add_task<Task>({.indicator = point, .mend = [this] { ++mended; }});
    start_intro(intro);
  }

  int mended = 0;
};

// The objects are taken right to left, as their order is free. Each is mended half a second after
// its task has gone.
TEST_F(KitTest, AHubMendsAnObjectAfterItsTaskAndEndsAfterTheLast) {
  auto& hub = open<Hub<NailTask>>(hub_style("white_bg.png", nullptr), HandOver::MendOnReturn,
                                  hub_intro("Hi", "Text_Study.mp3"));
  time_until([&] { return hub.TouchLock == 0; });
  for (const Vec2 object : {kRight, kLeft}) {
    const int before = hub.mended;
    game.tap(object);
    game.wait(2);
    ASSERT_TRUE(scene_as<NailTask>());
    game.drag(kNailA, kHoleA);
    game.drag(kNailB, kHoleB);
    time_until([] { return !scene_as<NailTask>(); });
    EXPECT_NEAR(time_until([&] { return hub.mended > before; }), 0.5, kSlack);
  }
  EXPECT_NEAR(time_until([&] { return game.times_played("cheer.mp3") > 0; }), 1, kSlack);
  game.wait(2);
  EXPECT_TRUE(next_is_showing());
}

// Both taps fall within half a second, so both objects are mended before either task is played;
// the second task has to wait for the first, and the cheer for both.
TEST_F(KitTest, TwoQuickTapsOnAHubThatMendsOnTapPlayBothTasksInTurnBeforeTheFinale) {
  auto& hub = open<Hub<NailTask>>(garage_style("white_bg.png", nullptr), HandOver::MendOnTap,
                                  hub_intro("Hi", "girlSpeech.mp3"));
  time_until([&] { return hub.TouchLock == 0; });
  game.tap(kLeft);
  game.wait(0.2);
  game.tap(kRight);
  game.wait(0.2);
  EXPECT_EQ(hub.mended, 2);
  for (int task = 0; task < 2; ++task) {
    time_until([] { return scene_as<NailTask>() != nullptr; });
    game.wait(1.8);
    game.drag(kNailA, kHoleA);
    game.drag(kNailB, kHoleB);
    EXPECT_EQ(game.times_played("cheer.mp3"), 0);
    time_until([] { return !scene_as<NailTask>(); });
  }
  EXPECT_NEAR(time_until([&] { return game.times_played("cheer.mp3") > 0; }), 0.3, kSlack);
}

TEST_F(KitTest, TypingNeverStartsAfterAnEarlySkip) {
  RoomIntroOptions intro = hub_intro("Hi", "girlSpeech.mp3");
  intro.skip_at = 0.5;
  auto& hub = open<Hub<NailTask>>(garage_style("white_bg.png", nullptr), HandOver::MendOnTap, intro);
  game.wait(1.6);
  game.tap(kSkipButton);
  game.wait(3);
  // A first letter that is still transparent shows that no text has begun to type.
  for (const auto& child : hub.children()) {
    if (const auto* label = dynamic_cast<const Label*>(child.get())) {
      EXPECT_EQ(label->letter(0)->opacity(), 0);
    }
  }
  EXPECT_EQ(hub.TouchLock, 0);
  EXPECT_EQ(game.times_played("girlSpeech.mp3"), 1);
}

}  // namespace
