/*
 * Tests the parts that rooms are built from, first in a whole room and then one at a time. The
 * room has two objects, each of which opens a close-up with a single drag; its tests follow the
 * lock, the marker and the sounds from the intro to the finale. The step tests furnish an empty
 * scene with a tool of their own and check drags, rubs, sounds and progress, often to the exact
 * step or move. The last test draws real pixels, since what a stroke uncovers can only be seen in
 * a frame.
 */
#include "engine/renderer.h"
#include "rooms/kit/end_pairs.h"
#include "rooms/kit/kit_test.h"
#include "rooms/kit/paint_reveal.h"
#include "rooms/kit/snapping_close_up.h"
#include "rooms/kit/styles.h"
#include "rooms/room_test.h"

namespace {

using playthrough::kToTheStep;
using playthrough::next_is_showing;
using testing::ElementsAre;

constexpr Vec2 kDoor{300, 400};
constexpr Vec2 kShelf{600, 400};
constexpr Vec2 kToolPlace{900, 450};

// One step: a tool slides in, and is carried to the middle of the screen.
class Repair : public SnappingCloseUp {
 public:
  // The tool starts 1000 points to the right of kToolPlace. It has to slide in before a press at
  // kToolPlace can find it.
  explicit Repair(RoomView& room)
      : SnappingCloseUp(room, "white_bg.png"),
        target_(add_sprite(kThing, kScreenCentre)),
        tool_(room.add_tool({.thumb = kThing, .waits_at = kToolPlace + Vec2{1000, 0}})) {}

  // The drag is set up only once the close-up has been entered. A hit then counts its times from
  // that moment: the flash after 1 s and, if this was the last object, the finale after 3 s.
  void start() {
    enter([this] {
      bring({tool_->thumb}, {.step = 5, .tools = {tool_}, .targets = {target_}, .on_hit = [this] {
                               leave({.flash_at = 1, .finale_at = 3});
                             }});
    });
  }

 private:
  Sprite* target_;
  Tool* tool_;
};

class Shed : public RoomView {
 public:
  Shed() : RoomView(snapping_style("white_bg.png", nullptr)) {
    // The close-ups are members, so they are already built when this body runs and the callbacks
    // can refer to them.
    door_marker = add_object({.indicator = kDoor, .open = [this] { door_.start(); }});
    add_object({.indicator = kShelf, .open = [this] { shelf_.start(); }});
    start_intro(snapping_intro("Mend the shed, if you please.", "bedroom_text.mp3"));
  }

  // Tests watch its visibility: it shows when the intro ends, and hides once the door has been
  // opened.
  FixIndicator* door_marker;

 private:
  // Built with a reference to a room that is still under construction. That works because the
  // RoomView base is complete by now, and the close-up's constructor uses nothing else of the
  // room.
  Repair door_{*this};
  Repair shelf_{*this};
};

// 29 letters and the tick that finds no more.
constexpr Seconds kTypingEnds = 2.1 + 30 * 0.08;

class RoomViewTest : public KitTest {
 protected:
  // Opens an object and carries its tool to the target, where a single move is enough to hit. It
  // returns at once, so the caller can time what follows the hit.
  void mend(Vec2 object) {
    game.tap(object);
    EXPECT_NEAR(time_until([&] { return shed.TouchLock == 0; }), 2.2, kSlack);
    press(kToolPlace);
    game.move(kScreenCentre);
    game.step();
    lift();
  }

  Shed& shed = open<Shed>();
};

// The typing ends at 4.5 s, so the marker is due at 5.5 s and the lock opens 0.2 s later. The tap
// at 1 s must leave no sound behind.
TEST_F(RoomViewTest, IntroEndsASecondAfterTheTextAndTakesNoTapBefore) {
  game.wait(1);
  game.tap(kDoor);
  time_until([&] { return shed.door_marker->visible(); });
  EXPECT_NEAR(game.time(), kTypingEnds + 1, kSlack);
  EXPECT_NEAR(time_until([&] { return shed.TouchLock == 0; }), 0.2, kSlack);
  EXPECT_EQ(game.times_played("button_touch.mp3"), 0);
  EXPECT_EQ(game.times_played("bedroom_text.mp3"), 1);
}

// The last object's check, asked from an action's call, brings the finale in that very step.
TEST_F(RoomViewTest, AFinaleDueAtOnceComesInTheStepOfItsCheck) {
  time_until([&] { return shed.TouchLock == 0; });
  // Stands for the first of the two objects; the check inside the call below is then the last one.
  shed.CompletionCheck();
  shed.run(wait(0.5), [&] { shed.CompletionCheck(); });
  EXPECT_NEAR(time_until([&] { return game.times_played("cheer.mp3") > 0; }), 0.5, kToTheStep);
}

// The skip is pressed at 3.3 s, while the text is still typing, and the finger stays down as the
// door opens. Moving and lifting it afterwards must not end the intro again, which would bring the
// marker back. Step 5 is the one that the open close-up awaits.
TEST_F(RoomViewTest, HeldSkipActsOnce) {
  game.wait(3.3);
  press(kSkipButton, 1);
  game.wait(0.6);
  game.tap(kDoor);
  game.wait(2.5);
  game.forget();

  game.move(kSkipButton + Vec2{5, 0}, 1);
  game.step();
  lift(1);
  game.wait(1);
  EXPECT_FALSE(shed.door_marker->visible());
  EXPECT_EQ(shed.TouchStep, 5);
  EXPECT_EQ(game.times_played("button_touch.mp3"), 0);
}

TEST_F(RoomViewTest, SkipAfterTheLastLetterDoesNotEndTheIntroTwice) {
  game.wait(kTypingEnds + 0.1);
  game.tap(kSkipButton);
  game.wait(0.55);
  game.tap(kDoor);
  game.wait(1);
  EXPECT_FALSE(shed.door_marker->visible());
  EXPECT_EQ(shed.TouchLock, 1);
}

TEST_F(RoomViewTest, EachObjectOpensOnceAndTheLastBringsTheFinale) {
  time_until([&] { return shed.TouchLock == 0; });
  mend(kShelf);
  EXPECT_NEAR(time_until([&] { return shed.TouchLock == 0; }), 2, kSlack);
  // A mended object takes no more taps: the lock would rise if it opened again.
  game.tap(kShelf);
  EXPECT_EQ(shed.TouchLock, 0);
  EXPECT_FALSE(next_is_showing());

  mend(kDoor);
  EXPECT_NEAR(time_until([&] { return game.times_played("cheer.mp3") > 0; }), 3, kSlack);
  game.wait(5);
  EXPECT_TRUE(next_is_showing());
  EXPECT_EQ(game.times_played("cheer.mp3"), 1);
}

// A room with nothing in it, for a test to furnish.
class Bench : public StepScene {
 public:
  explicit Bench(RoomStyle room_style = snapping_style("white_bg.png", nullptr)) : StepScene(std::move(room_style)) {}
};

class StepTest : public KitTest {
 protected:
  // Awaits from the test, between steps: the step's hint and the lock's end come with the next step's timers, after
  // its touches, so that step goes by first.
  void await_drag(Drag drag) {
    room.await_drag(std::move(drag));
    game.step();
  }

  Bench& room = open<Bench>();
  // Thumb and use are separate sprites with the same picture, so the tests tell them apart by
  // which one is visible.
  Tool* saw = room.add_tool({.thumb = kThing, .use = kThing, .waits_at = kToolPlace});
};

TEST_F(StepTest, EveryWayOfLosingTheFingerSendsTheToolHome) {
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"lifted", [&] { game.up(); }},
      {"cancelled", [&] { game.cancel(); }},
      {"covered",
       [&] {
         // The new scene covers the room for one step and is then taken away, while the finger
         // stays down throughout. That is why the loop ends by lifting a finger that is still
         // there.
         director().push(std::make_unique<Scene>());
         game.step();
         director().pop(*director().running_scene());
       }},
  };
  int hints = 0;
  await_drag({.step = 7,
              .tools = {saw},
              .lift = {0, 100},
              .hint = [&] { ++hints; },
              .on_pick = [&] { room.work_sound.loop("welding.mp3"); }});

  for (const auto& [name, lose] : losses) {
    SCOPED_TRACE(name);
    // The hint also came when the drag was first awaited, so counting starts afresh for each loss.
    hints = 0;
    press(kToolPlace);
    game.slide({500, 300});
    // The lift holds the tool 100 points above the finger: a touch at 300 puts it at 400.
    EXPECT_EQ(saw->use->position(), (Vec2{500, 400}));
    EXPECT_EQ(room.TouchStep, 8);
    EXPECT_TRUE(looping("welding.mp3"));

    lose();
    EXPECT_NEAR(time_until([&] { return room.TouchLock == 0; }), 0.6, kSlack);
    EXPECT_FALSE(looping("welding.mp3"));
    EXPECT_TRUE(saw->thumb->visible());
    EXPECT_FALSE(saw->use->visible());
    EXPECT_EQ(room.TouchStep, 7);
    EXPECT_EQ(hints, 1);
    if (game.is_down()) lift();
  }
}

// The last finger to touch takes over the tool, and lifting it lets the tool go even though the
// first is still down. Sliding that first finger afterwards must neither move the tool nor send it
// home a second time.
TEST_F(StepTest, ASecondFingerDrivesTheToolAndLetsItGo) {
  await_drag({.step = 7, .tools = {saw}});
  press(kToolPlace);
  press({200, 300}, 1);
  game.move({210, 300}, 1);
  game.step();
  EXPECT_EQ(saw->use->position(), (Vec2{210, 300}));
  lift(1);
  game.slide({800, 450});
  game.wait(0.5);
  EXPECT_EQ(saw->use->position(), kToolPlace);
  EXPECT_EQ(game.times_played("general_tools_back_to_place.mp3"), 1);
}

TEST_F(StepTest, PickingAToolUpOnItsWayHomeEndsTheReturn) {
  int hints = 0;
  // With no delay before unlocking, the tool can be grabbed while it is still flying. If the old
  // return ran on, it would swap the pictures, move the tool and give the hint a second time.
  await_drag({.step = 7, .tools = {saw}, .hint = [&] { ++hints; }, .tool_return = ToolReturn{.unlock_after = 0}});
  game.drag(kToolPlace, {500, 300});
  press(kToolPlace);
  game.slide({700, 300});
  game.wait(1);
  EXPECT_TRUE(saw->use->visible());
  EXPECT_FALSE(saw->thumb->visible());
  EXPECT_EQ(saw->use->position(), (Vec2{700, 300}));
  EXPECT_EQ(room.TouchLock, 1);
  EXPECT_EQ(hints, 1);
}

TEST_F(StepTest, PairedPiecesFitOnlyTheirOwnPlaceAndOnlyOnce) {
  const Tools pieces{room.add_tool({.thumb = kThing, .waits_at = {100, 200}}),
                     room.add_tool({.thumb = kThing, .waits_at = {100, 400}})};
  std::vector<std::size_t> hit;
  await_drag({.step = 1,
              .tools = pieces,
              .targets = add_sprites(room, kThing, {{500, 200}, {500, 400}}),
              .paired = true,
              .on_hit = [&](Tool&, std::size_t place) {
                hit.push_back(place);
                room.await_again();
              }});
  press({100, 400});
  // Carries the second piece over the first one's resting place to the first one's target, where
  // it must not fit.
  game.slide({100, 200});
  game.slide({500, 200});
  EXPECT_THAT(hit, ElementsAre());
  game.slide({500, 400});
  lift();
  EXPECT_THAT(hit, ElementsAre(1));

  // The piece now lies on its target. Dragging it there again must not count as another hit.
  game.drag(pieces[1]->position(), {500, 400});
  EXPECT_THAT(hit, ElementsAre(1));
  EXPECT_EQ(first_unplaced(pieces), pieces[0]);
}

TEST_F(StepTest, ANewWorkSoundEndsTheLoopThatItReplaces) {
  room.work_sound.loop("welding.mp3");
  room.work_sound.loop("Vaccume.mp3");
  EXPECT_FALSE(looping("welding.mp3"));
  room.work_sound.keep_playing({"towel.mp3", 1});
  EXPECT_FALSE(looping("Vaccume.mp3"));

  // With 60 steps to the second, this keeps asking for 2.5 s. A clip repeated every second is
  // therefore heard at 0, 1 and 2 s, three times in all.
  for (int step = 0; step < 150; ++step) {
    game.step();
    room.work_sound.keep_playing({"towel.mp3", 1});
  }
  EXPECT_EQ(game.times_played("towel.mp3"), 3);
}

TEST_F(StepTest, RubsTakeTheirExactNumberOfMoves) {
  struct Case {
    const char* name;
    int first_opacity;
    OpacityRubOptions options;
    int moves;
  };
  // The moves follow from whichever end comes first. Ice fades from 255 to 15 in 240 moves. The
  // table would need 245 to reach its limit, but 238 moves at 100/245 each pass 97 percent. The
  // tool box loses 2 a move and is down to 5 after 125.
  const Case cases[] = {
      {"ice", 255, {.limit = 15, .gain = 0.0816}, 240},
      {"table", 255, {.limit = 10, .gain = 100.0 / 245, .done_at = 97}, 238},
      {"roller", 255, {.gain = 0.39, .done_at = 95}, 244},
      {"weld", 1, {.change = 1, .limit = 245, .gain = 0.2}, 244},
      {"tool box", 255, {.change = -2, .limit = 5, .gain = 0.4}, 125},
  };
  // Each case is copied, as the table is constant and the options still need their spot.
  for (auto [name, first_opacity, options, expected] : cases) {
    Sprite* spot = room.add_sprite(kThing, kToolPlace, {.opacity = first_opacity});
    options.spots = {spot};
    room.progress.set_percentage(0);
    OpacityRub rub(room, options);
    // This rub must not count, or the number of moves below would come out one short.
    EXPECT_FALSE(rub.rub(*room.TipMarker)) << name;
    int moves = 1;
    while (!rub.rub(*saw->thumb) && moves < 1000) ++moves;
    EXPECT_EQ(moves, expected) << name;
    // The end rounds off what is left: a spot faded to 15 goes to 0, and progress jumps to 100
    // even where the gains add up to far less, as the ice's 240 times 0.0816 do.
    EXPECT_EQ(spot->opacity(), first_opacity == 1 ? 255 : 0) << name;
    EXPECT_EQ(room.progress.percentage(), 100) << name;
  }
}

TEST_F(StepTest, ProgressPanelSlidesOnceAndEmptiesWhenItHasLeft) {
  const Sprite* frame = playthrough::find("progress_bar_backfitqev.png", {.unseen = true});
  room.progress.ProgressPanel_Come();
  // Asking twice must not slide the panel twice, so it still ends at 45.
  room.progress.ProgressPanel_Come();
  room.progress.add(40);
  game.wait(1);
  EXPECT_EQ(frame->position(), (Vec2{45, 384}));
  room.progress.ProgressPanel_Go(0.5);
  // The bar is emptied 0.3 s after the half-second delay, when the panel is already 500 points to
  // the left, so nobody sees it drop to zero.
  EXPECT_NEAR(time_until([&] { return room.progress.percentage() == 0; }), 0.8, kSlack);
  EXPECT_EQ(frame->position(), (Vec2{-455, 384}));
}

TEST_F(StepTest, PraiseComesInTurnAndADroppedOneDoesNotCount) {
  for (int round = 0; round < 11; ++round) {
    room.burst.ToolCompleteParticle(kScreenCentre);
    room.burst.ToolCompleteParticle(kScreenCentre, {.delay = 1.5});
    game.wait(1.7);
  }
  // All 22 bursts make their own sound, but only four bring praise. The turn goes through three
  // clips and comes back to the first.
  EXPECT_EQ(game.times_played("tool_complete.mp3"), 22);
  EXPECT_EQ(game.times_played("amazing.mp3"), 2);
  EXPECT_EQ(game.times_played("awesome.mp3"), 1);
  EXPECT_EQ(game.times_played("excellent.mp3"), 1);
}

// A burst without a delay, asked from an action's call, sets off in that step; one with a delay, that long after.
TEST_F(StepTest, ABurstSetsOffInTheStepThatAsksForItOrItsDelayAfter) {
  for (const Seconds delay : {0.0, 0.5}) {
    SCOPED_TRACE(delay);
    const int before = game.times_played("tool_complete.mp3");
    room.run(wait(0.5), room.burst.at(kScreenCentre, {.delay = delay}));
    EXPECT_NEAR(time_until([&] { return game.times_played("tool_complete.mp3") > before; }), 0.5 + delay, kToTheStep);
  }
}

// A call runs in a step of its own; with no wait, what it asks for is heard in that very step.
TEST_F(StepTest, AFlashASlideOrABurstWithNoWaitIsHeardInTheStepOfItsCall) {
  bool called = false;
  room.run(wait(0.5), [&] {
    called = true;
    room.flash.FlashScreen();
    slide({saw->thumb}, {-100, 0}, room.style.slide.in);
    room.burst.ToolCompleteParticle(kScreenCentre);
  });
  ASSERT_TRUE(game.wait_until([&] { return called; }));
  EXPECT_EQ(game.times_played("dresup_change.mp3"), 1);
  EXPECT_EQ(game.times_played("MacroTool_Come.mp3"), 1);
  EXPECT_EQ(game.times_played("tool_complete.mp3"), 1);
}

TEST_F(StepTest, EndsJoinOnlyWithTheirPartnerInOneStroke) {
  EndPairs wires(room, {{{{100, 200}, {400, 200}}}, {{{100, 500}, {400, 500}}}});
  const auto sweep = [&](Vec2 point) {
    room.TipMarker->set_position(point);
    return wires.sweep(*room.TipMarker);
  };
  // A touched end is forgotten when the stroke ends, so its partner joins nothing in the next one.
  // Within that next stroke, passing an end of the other pair does no harm, and the pair can be
  // joined from either side.
  EXPECT_EQ(sweep({100, 200}), std::nullopt);
  wires.end_stroke();
  EXPECT_EQ(sweep({400, 200}), std::nullopt);
  EXPECT_EQ(sweep({100, 500}), std::nullopt);
  EXPECT_EQ(sweep({100, 200}), 0);
  // Its partner was swept earlier in this very stroke, but the pair does not join.
  EXPECT_EQ(sweep({400, 500}), std::nullopt);
  EXPECT_EQ(wires.first_broken().value()[0], (Vec2{100, 500}));
}

TEST_F(StepTest, SensorDotsCountOnceEach) {
  SensorDots dots(room, {kToolPlace, kToolPlace + Vec2{20, 0}, {100, 100}});
  // The thumb is 80 points square and reaches 40 to each side, so it covers its own centre and the
  // dot 20 points away. Covering them again yields 0, because only new dots are counted.
  EXPECT_EQ(dots.cover(*saw->thumb), 2);
  EXPECT_EQ(dots.cover(*saw->thumb), 0);
  EXPECT_FALSE(dots.all_covered());
  saw->thumb->set_position({100, 100});
  EXPECT_EQ(dots.cover(*saw->thumb), 1);
  EXPECT_TRUE(dots.all_covered());
}

TEST(PaintRevealTest, ShowsThePictureAlongAStrokeAndThenAllOfIt) {
  playthrough::Driver game({.draws = true});
  Layer page;
  PaintReveal paint(page, {.image = "white_bg.png", .at = kScreenCentre, .radius = 27, .offset = {0, 100}});
  // The tint lets a painted pixel be told from an empty one by its red and green.
  paint.picture().set_color({255, 0, 0});
  const auto painted = [&](int x, int y) {
    renderer::draw(page, kDesignSize);
    const Bitmap frame = renderer::read_pixels(kDesignSize);
    // Heights count up from the bottom while the bitmap's rows count down from the top, hence the
    // subtraction. Each pixel takes four bytes.
    const auto* pixel = &frame.pixels[4 * static_cast<std::size_t>((frame.height - y) * frame.width + x)];
    return pixel[0] > 200 && pixel[1] < 50;
  };

  // The offset lifts the stroke from 200 to 300, and a radius of 27 uncovers 273 to 327. So 320 is
  // painted and 335 is not.
  paint.stroke({.location = {500, 200}, .previous_location = {200, 200}});
  EXPECT_TRUE(painted(350, 320));
  EXPECT_FALSE(painted(350, 335));
  paint.show_all();
  EXPECT_TRUE(painted(350, 320));
  EXPECT_TRUE(painted(900, 700));
  paint.show_nothing();
  EXPECT_FALSE(painted(350, 320));
}

}  // namespace
