// The frame of the garage's tasks, on a made-up task of one tool.
#include "rooms/garage/garage_process.h"
#include "rooms/kit/kit_test.h"

namespace {

constexpr Vec2 kNail{850, 150};
constexpr Vec2 kHole{300, 150};

// One nail goes into one hole.
class NailTask : public GarageProcess {
 public:
  NailTask() : GarageProcess("white_bg.png", nullptr), nail(add_tool_at(kNail, {.thumb = kThing})) {
    bring_in({tray, nail->thumb});
    await_tool({.step = 1, .tools = {nail}, .targets = {add_hit_proxy(kHole)}, .on_hit = [this] { finish_task(); }},
               Tray::Ducks);
  }

  using GarageProcess::tray;
  Tool* nail;
};

using GarageProcessTest = KitTest;

TEST_F(GarageProcessTest, AToolCaughtAsItSlidesInStaysUnderTheFingerAndGoesToItsTrayPlace) {
  NailTask& task = open<NailTask>();
  // At rest the nail is at x 850, so just under 1024 it is still on its way.
  time_until([&] { return task.nail->position().x < 1024; });
  press(task.nail->position() - Vec2{30, 0});
  // This is 300 across and 350 up or down from the hole, so the drag does not end the task.
  game.move({600, 500});
  // A slide still running would pull the nail off the finger within this second.
  game.wait(1);
  EXPECT_EQ(task.nail->position(), (Vec2{600, 500}));
  // While the nail is held, the tray is 1000 to the right of its place.
  EXPECT_EQ(task.tray->position(), (Vec2{1938, 88}));
  lift();
  game.wait(0.6);
  EXPECT_EQ(task.nail->position(), kNail);
  EXPECT_EQ(task.tray->position(), (Vec2{938, 88}));
}

}  // namespace
