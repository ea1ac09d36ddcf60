/*
 * Checks when actions and timers fire, to the step, and in what order, and that moves, turns and
 * scales end on their exact values. Callbacks log letters, some with the number of steps since the
 * start, and pass or step drives the director. The tests share some rules: a second is 60 steps,
 * actions come before timers within a step, and lengths that are not whole steps carry their
 * remainder over.
 */
#include "engine/stage.h"

namespace {

using Time = Stage;
using Actions = Stage;

// Time counts from the step in which a thing is started, whoever starts it: what takes no time happens in that step,
// and a d-second part ends 60·d steps later.
TEST_F(Time, WhoeverStartsThemAWaitAndATimerEndAfterTheirLengthTheWaitFirst) {
  Node* node = scene_->add<Node>();
  std::int64_t started = 0;
  const auto mark = [&](char what) {
    return [&, what] { log_ += what + std::to_string(director().steps() - started) + ' '; };
  };
  const auto start_both = [&] {
    started = director().steps();
    scene_->schedule_once("unlock", 3.2, mark('t'));
    // 0.7 s and 250 waits of 0.01 s make 3.2 s, the timer's length, so both are due at step 192. A
    // wait of 0.01 s is shorter than a step, so several must pass in one step and no remainder may
    // be lost.
    node->run(mark('h'), wait(0.7), repeat(250, wait(0.01)), mark('w'));
    node->run(move_by({60, 0}, 0.5), mark('m'));
  };
  const std::function<void()> occasions[] = {
      [&] { scene_->run(wait(0.5), start_both); },
      [&] { scene_->schedule_once("start", 0.5, start_both); },
      [&] { scene_->schedule_once("start", 0, start_both); },
      [&] {
        scene_->listen({.ended = [&](const Touch&) { start_both(); }});
        touch(TouchPhase::Began, {});
        touch(TouchPhase::Ended, {});
      },
  };
  for (const auto& occasion : occasions) {
    log_.clear();
    node->set_position({});
    occasion();
    // The full log is 17 characters and lacks 5 of them until the last mark, so 16 ends the loop
    // in time. The 300 steps bound it if a mark never comes.
    for (int i = 0; i < 300 && log_.size() < 16; ++i) step();
    EXPECT_EQ(log_, "h0 m30 w192 t192 ");
    EXPECT_EQ(node->position(), (Vec2{60, 0}));
  }
}

// What one turn starts has its own first turn in the same step, in the order started: its actions before the timers
// still to come, its timers after them.
TEST_F(Time, WhatACallStartsFollowsInItsStepInOrder) {
  Node* first = scene_->add<Node>();
  Node* second = scene_->add<Node>();
  std::vector<std::int64_t> steps;
  scene_->schedule_once("late", 1, note('t'));
  scene_->run(wait(1), [&] {
    log_ += 'c';
    steps.push_back(director().steps());
    scene_->schedule_once("now", 0, note('n'));
    second->run(note('a'), [&] { first->run(note('b'), [&] { steps.push_back(director().steps()); }); });
    first->run(note('d'));
  });
  pass(1);
  // The call logs c, then a runs and starts b, which queues behind the d started by the outer
  // call: c, a, d, b. The timers follow, first t, which was waiting already, and then n.
  EXPECT_EQ(log_, "cadbtn");
  ASSERT_EQ(steps.size(), 2U);
  EXPECT_EQ(steps[0], steps[1]);
}

// Only a call that starts itself without end is held back: past a depth no script reaches, each new start waits for
// the next step, and the step ends.
TEST_F(Time, ACallThatKeepsStartingItselfStillLetsTheStepEnd) {
  int calls = 0;
  std::function<void()> again = [&] {
    ++calls;
    scene_->run(again);
  };
  scene_->run(wait(0.5), again);
  pass(0.5);
  EXPECT_GT(calls, 10);
  EXPECT_LT(calls, 100);
  const int first_step = calls;
  step();
  // The chain goes on from step to step, with one call in each.
  EXPECT_EQ(calls, first_step + 1);
  // The chain refers to locals of this test, so it is ended while they are alive.
  scene_->stop_actions();
}

// A scene counts from when it arrives. Built early, its set-up is neither heard nor timed until the push, and then
// starts as if the push had started it.
TEST_F(Time, AScenesSetUpCountsFromTheStepThatItArrivesIn) {
  std::int64_t pushed = 0;
  const auto mark = [&](char what) {
    return [&, what] { log_ += what + std::to_string(director().steps() - pushed) + ' '; };
  };
  std::unique_ptr<Scene> task;
  scene_->run([&] {
    task = std::make_unique<Scene>();
    task->run(mark('h'), wait(1), mark('w'));
    task->schedule_once("unlock", 1, mark('t'));
  });
  step(20);
  EXPECT_EQ(log_, "");
  scene_->run([&] {
    pushed = director().steps();
    director().push(std::move(task));
  });
  // The first of the 61 steps makes the push and counts as step 0, so the last one is step 60,
  // where both lengths of 1 s end. The 20 steps before the push add nothing.
  step(61);
  EXPECT_EQ(log_, "h0 w60 t60 ");
}

TEST_F(Time, ActionsRunInTheOrderStartedAcrossNodesAndInstantsFireOnce) {
  Node* first = scene_->add<Node>();
  Node* second = scene_->add<Node>();
  // A negative wait and a move of no length take no time, so a, b and c come in one step. They
  // precede d because this list was started first, though its node was added second.
  second->run(wait(1), note('a'), wait(-1), note('b'), move_by({1, 0}, 0), note('c'));
  first->run(wait(1), note('d'));
  pass(1);
  EXPECT_EQ(log_, "abcd");
}

TEST_F(Time, TimersCarryTheirRemainderRepeatOnceMoreAndRestart) {
  int ticks = 0;
  scene_->schedule("type", 0.06, [&] { ++ticks; });
  scene_->schedule("thrice", 0.5, note('r'), {.repeats = 2, .delay = 0});
  scene_->schedule_once("again", 2, note('x'));
  pass(1.5);
  scene_->schedule_once("again", 2, note('a'));
  pass(1.5);
  // 0.06 s is 3.6 steps, and 3 s hold exactly 50 of them. Rounding each one up to 4 steps would
  // give 45.
  EXPECT_EQ(ticks, 50);
  // Two repeats make three calls. Scheduling "again" anew at 1.5 s replaced the old timer, so x
  // never comes and a is due at 3.5 s.
  EXPECT_EQ(log_, "rrr");
  pass(0.5);
  EXPECT_EQ(log_, "rrra");
}

TEST_F(Time, ATimerMayUnscheduleAnotherAndRescheduleItself) {
  // At 0.005 s this timer is due three times in its first step. Rescheduling itself must drop the
  // calls still due, and "other", which comes after it, must not get its turn.
  scene_->schedule("fast", 0.005, [&] {
    log_ += 'f';
    scene_->unschedule("other");
    scene_->schedule_once("fast", 1, note('s'));
  });
  scene_->schedule("other", 0, note('x'));
  pass(3);
  EXPECT_EQ(log_, "fs");
}

TEST_F(Actions, MovesAddUpExactlyAndAPositionSetMeanwhileSticks) {
  Node* tray = add_box({935.594, 0}, {});
  tray->run(move_by({500, 33.3}, 0.2, Ease::BackIn));
  step(3);
  tray->run(jump_by({-500, -33.3}, 0.3, {.height = 100}));
  pass(1);
  // The two moves overlap and cancel out, so the tray must return to its starting number without
  // rounding drift, even with an ease that overshoots.
  EXPECT_EQ(tray->position(), (Vec2{935.594, 0}));

  Node* skip = add_box({0, 0}, {});
  skip->run(move_to({100, 0}, 1));
  pass(0.5);
  skip->set_position({1000, 1000});
  pass(0.5);
  // A move adds its share to wherever the node is now. Half of the 100 points are left when the
  // position is set, which gives 1050.
  EXPECT_EQ(skip->position(), (Vec2{1050, 1000}));
}

TEST_F(Actions, RotateToTakesTheShortWayButCorrectsOnlyOnce) {
  const struct {
    float from, to, halfway, end;
  } cases[] = {{0, 90, 45, 90}, {350, 10, 360, 370}, {0, -200, 80, 160}, {0, 720, 180, 360}, {360, 720, 180, 360}};
  // A turn of more than 180 degrees is corrected by 360 once. From 350 to 10 is -340, which
  // becomes +20 and ends on 370; from 0 to 720 becomes a full turn to 360. A start of 360 counts
  // as 0, so the last row goes like the one before it.
  for (const auto& turn : cases) {
    scene_->set_rotation(turn.from);
    scene_->run(rotate_to(turn.to, 1));
    pass(0.5);
    EXPECT_EQ(scene_->rotation(), turn.halfway) << turn.from << " to " << turn.to;
    pass(0.5);
    EXPECT_EQ(scene_->rotation(), turn.end) << turn.from << " to " << turn.to;
  }
}

TEST_F(Actions, EveryEaseEndsOnItsEndValueAndTheLaterActionWins) {
  for (const Ease ease : {Ease::BackIn, Ease::BackOut, Ease::BackInOut, Ease::ElasticIn, Ease::ElasticInOut}) {
    scene_->set({.scale = 0.3, .opacity = 7});
    scene_->run(scale_to(5, 0.25));
    // Both scalings end in the same step, and this one was started later, so its 1 must stand over
    // the 5.
    scene_->run(spawn(scale_to(1, 0.25, ease), fade_in(0.11)));
    pass(0.25);
    EXPECT_EQ(scene_->scale(), (Vec2{1, 1}));
    EXPECT_EQ(scene_->opacity(), 255);
  }
}

TEST_F(Actions, AnEndlessRepeatKeepsTimeAndSurvivesTakingNone) {
  int rounds = 0;
  int instants = 0;
  scene_->run(wait(0.01), forever(fade_in(0), wait(0.07), [&] { ++rounds; }), note('x'));
  scene_->run(forever([&] { ++instants; }));
  pass(70.1);
  // After the first 0.01 s a round takes 0.07 s, and 1001 rounds end at 70.08 s. The list that
  // takes no time gets one round a step: 70.1 · 60 = 4206. The x behind the endless repeat is
  // never reached.
  EXPECT_EQ(rounds, 1001);
  EXPECT_EQ(instants, 4206);
  EXPECT_EQ(log_, "");
}

TEST_F(Actions, TheRunningCountIncludesTheLastCallAndDropsAtOnce) {
  int in_last_call = 0;
  int just_after = -1;
  Node* node = scene_->add<Node>();
  node->run(wait(0.5), [&] { in_last_call = node->running_actions(); });
  scene_->run(wait(0.5), [&] { just_after = node->running_actions(); });
  EXPECT_EQ(node->running_actions(), 1);
  pass(0.5);
  // The list still counts as running during its own last call, but no longer when the scene's
  // action, started after it, has its turn in the same step.
  EXPECT_EQ(in_last_call, 1);
  EXPECT_EQ(just_after, 0);
}

TEST_F(Actions, ACallbackMayStopMoveOrRemoveItsOwnNode) {
  Node* stopped = scene_->add<Node>();
  Node* moved = scene_->add<Node>();
  Node* removed = scene_->add<Node>();
  const auto start_over = [&] {
    stopped->stop_actions();
    stopped->run(note('n'));
  };
  stopped->run(spawn(sequence(start_over, note('x')), note('x')));
  moved->run([&] { moved->move_under(*stopped, -1); }, wait(0.1), note('m'));
  removed->run([&] { removed->remove(); }, note('x'));
  removed->add<Node>()->run(note('x'));
  pass(1);
  // Stopping drops both parts of the spawn but not the n started afterwards. A change of parent
  // leaves the waiting m alone, and removal silences the node and its child.
  EXPECT_EQ(log_, "nm");
  EXPECT_EQ(scene_->children().size(), 1U);
}

}  // namespace
