/*
 * Checks which nodes hear a finger, and what becomes of fingers, actions and timers when scenes
 * change or the game goes to the background. Callbacks add letters to log_, so one string holds
 * both what was heard and in what order. Touches wait in the input until a step hands them out, so
 * a test steps before it reads the log.
 */
#include "engine/stage.h"

namespace {

class Touches : public Stage {
 protected:
  // Logs `mark` for a press, then m, u or c for each move, lift or cancel.
  void listen(Node* node, char mark, bool swallows = false) {
    node->listen({.began =
                      [this, mark](const Touch&) {
                        log_ += mark;
                        return true;
                      },
                  .moved = [this](const Touch&) { log_ += 'm'; },
                  .ended = [this](const Touch&) { log_ += 'u'; },
                  .cancelled = [this](const Touch&) { log_ += 'c'; },
                  .swallows = swallows});
  }
  Button* add_button(Node& parent, Vec2 centre) {
    // The phase is the index into these letters, so TouchPhase must number began, moved, ended and
    // cancelled from 0 in that order.
    auto* button =
        parent.add<Button>("", [this](Button&, TouchPhase phase) { log_ += "bmuc"[static_cast<int>(phase)]; });
    button->set_size({100, 100});
    button->set_position(centre);
    return button;
  }
  std::string stroke(Vec2 from, Vec2 to) {
    log_.clear();
    for (const auto& [phase, point] :
         {std::pair(TouchPhase::Began, from), {TouchPhase::Moved, to}, {TouchPhase::Ended, to}}) {
      touch(phase, point);
      step();
    }
    return log_;
  }
};
using Scenes = Touches;

TEST_F(Touches, GoFrontToBackUntilOneSwallows) {
  Node* nodes[4];
  for (int i = 0; i < 4; ++i) listen(nodes[i] = scene_->add<Node>(), static_cast<char>('0' + i), i == 1);
  listen(nodes[3]->add<Node>(), 'k');
  listen(scene_, 's');
  nodes[2]->set_global_z(1);
  // Node 2 leads by its global z, a child comes before its parent, and node 1 swallows, so node 0
  // and the scene hear nothing. No m appears because the finger moves to where it already is.
  EXPECT_EQ(stroke({}, {}), "2k31uuuu");
}

TEST_F(Touches, EachFingerMovesOnceAStepAndNotWhileItRests) {
  std::vector<Touch> moves;
  scene_->listen({.moved = [&](const Touch& finger) { moves.push_back(finger); }});
  touch(TouchPhase::Began, {0, 0}, 1);
  touch(TouchPhase::Began, {50, 50}, 2);
  for (int x = 1; x <= 9; ++x) {
    touch(TouchPhase::Moved, {static_cast<float>(x), 0}, 1);
    touch(TouchPhase::Moved, {50, 50}, 2);
  }
  step(2);
  // Nine moves of finger 1 within a step melt into one, from 0 to 9. Finger 2 is sent only to its
  // own place, and the second step brings nothing new.
  ASSERT_EQ(moves.size(), 1U);
  EXPECT_EQ(moves[0].location, (Vec2{9, 0}));
  EXPECT_EQ(moves[0].previous_location, (Vec2{0, 0}));
}

TEST_F(Touches, AButtonSwallowsWhileClearButNotWhileHiddenOrFlat) {
  Node* layer = scene_->add<Layer>();
  Button* button = add_button(*layer, kScreenCentre);
  listen(scene_, 's');
  button->set_opacity(0);
  EXPECT_EQ(stroke(kScreenCentre, {520, 390}), "bmu");
  // Lifted outside its box, the button is cancelled instead of ended.
  EXPECT_EQ(stroke(kScreenCentre, {0, 0}), "bmc");
  layer->set_visible(false);
  EXPECT_EQ(stroke(kScreenCentre, kScreenCentre), "su");
  layer->set({.scale = 0, .visible = true});
  EXPECT_EQ(stroke(kScreenCentre, kScreenCentre), "su");
}

TEST_F(Touches, AListCancelsItsButtonWhenDraggedClipsTouchesAndBouncesBack) {
  auto* list = scene_->add<ScrollView>(Size{200, 200}, 1000);
  list->set_position({100, 300});
  add_button(list->content(), {100, 950});
  add_button(list->content(), {100, 700});
  // The list is centred on its position, so it covers y 200 to 400 and shows the top of its
  // content. The first button is then at y 350 and the second at y 100, below the clip. A slip of
  // 5 points is still a tap; 40 points is a drag.
  EXPECT_EQ(stroke({100, 350}, {100, 345}), "bmu");
  EXPECT_EQ(stroke({100, 100}, {100, 100}), "");
  EXPECT_EQ(stroke({100, 350}, {100, 310}), "bc");
  EXPECT_LT(list->percent(), 0);
  pass(2);
  EXPECT_EQ(list->percent(), 0);
}

TEST_F(Scenes, ACoveredSceneLosesItsFingersAndStopsInMidStep) {
  Scene* cover = nullptr;
  listen(scene_, 'd');
  scene_->schedule_once("tie", 1, note('t'));
  scene_->run(wait(1), [&] { cover = push_scene(); });
  scene_->run(wait(1), note('w'), wait(1), note('e'));
  touch(TouchPhase::Began, {});
  pass(5);
  // The push comes in the middle of the step at 1 s, so the w and the timer that are due in that
  // step wait with the covered scene.
  EXPECT_EQ(log_, "dc");

  director().pop(*cover);
  step();
  touch(TouchPhase::Began, {});
  step(59);
  // The first step after the pop finishes what was held, w before t. The next wait of 1 s counts
  // from there, so e is due 60 steps later, one more than has passed.
  EXPECT_EQ(log_, "dcwtd");
  step();
  EXPECT_EQ(log_, "dcwtde");
}

TEST_F(Scenes, ASceneThatAskedForAChangeHearsNoSecondFinger) {
  scene_->listen({.began = [&](const Touch&) { return push_scene() != nullptr; }});
  touch(TouchPhase::Began, {}, 1);
  touch(TouchPhase::Began, {}, 2);
  step();
  // Two scenes, not three: the second finger would have pushed another.
  EXPECT_EQ(director().scene_count(), 2U);
}

TEST_F(Scenes, APopDropsItsOwnSceneAndAReplaceDropsThemAll) {
  Scene* task = push_scene();
  step();
  Scene* pop_up = push_scene();
  director().pop(*task);
  step();
  EXPECT_EQ(director().running_scene(), pop_up);
  EXPECT_EQ(director().scene_count(), 2U);
  director().replace(std::make_unique<Scene>());
  step();
  EXPECT_EQ(director().scene_count(), 1U);
}

TEST_F(Scenes, TheBackgroundCancelsFingersAndHoldsTime) {
  listen(scene_, 'd');
  scene_->run(wait(1), note('w'));
  touch(TouchPhase::Began, {});
  step();
  director().stop_animation();
  touch(TouchPhase::Began, {});
  pass(5);
  director().start_animation();
  // With the step before the stop this makes 59 of the 60 steps that the wait needs. One step
  // counted while stopped would let w in.
  step(58);
  EXPECT_EQ(log_, "dc");
}

}  // namespace
