// The bedroom's own counts and times, its design panels and the video that frees their locked designs.
// every_room_test.cpp plays it to its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/reward_listener.h"
#include "rooms/bedroom/bedroom_view.h"
#include "rooms/room_test.h"

namespace playthrough {
namespace {

using bedroom::Step;

// As `--order` counts them.
enum Object { kClock = 1, kFrame, kBed, kPot, kDrawer };

constexpr Vec2 kDone{362.732f, 128.437f};
constexpr std::array kSlots{Vec2{445.777f, 62.889f}, Vec2{547.121f, 62.889f}};
constexpr Vec2 kWatch{509, 223};
constexpr Vec2 kClose{705, 511};

class Bedroom : public RoomTest {
 protected:
  Bedroom() : RoomTest(10) {}
  // A video that has loaded once stays loaded for the run, so no other test may see one.
  ~Bedroom() override { LockManage = false; }

  static const BedRoom_View& room() { return *scene_as<BedRoom_View>(); }
  static bool awaits(Step step) { return room().TouchStep == static_cast<int>(step) && room().TouchLock == 0; }
  static const Sprite& sprite(std::string_view image, const Which& which = {.unseen = true}) {
    return *find(image, which);
  }
  static int badges_showing() {
    int showing = 0;
    for (const Sprite* badge : all_sprites()) showing += badge->image() == "watch_ad_btn_Varne.png" && badge->visible();
    return showing;
  }

  // Opens the room afresh, after a video has loaded if `video` says so.
  void reopen(bool video) {
    if (video) {
      report_reward_event(RewardEvent::Loaded);
      driver_.step();
    }
    driver_.open_level(10);
  }
  void play_to(Object first, Step step) {
    PlayOptions options;
    std::swap(options.order[0], options.order[first - 1]);
    ASSERT_EQ(play_until(driver_, 10, {[step] { return awaits(step); }}, options), std::nullopt);
    driver_.forget();
  }
  void earn(RewardEvent event = RewardEvent::Earned) {
    report_reward_event(event);
    driver_.step();
  }
};

TEST_F(Bedroom, TakesItsFirstTapOnceTheTextIsTyped) { EXPECT_NEAR(time_until(Step::Choose), 11.26, kFrames); }

// Counted from the step of the tap, or of the move that hits, each sound comes in the very step that its delays add up
// to: a slide's come sound as it sets off, whether a touch, an end of a move or a rest sends it; the flash a second
// after the tool has gone, and the design panel as the white has gone.
TEST_F(Bedroom, EachChainKeepsItsTimesToTheStep) {
  const std::string come = "MacroTool_Come.mp3";
  // In the order in which the objects are played.
  const Chain<Step> chains[] = {
      // The glass slides off; the screwdriver and its tray come in together.
      {Step::GlassOff, tapping({503, 340}), {come, come, come}, {0, 1, 1}},
      // The screw turns after the hop, and the tray leaves as the screwdriver is home.
      {Step::Screwdriver,
       dragging(Step::Screwdriver, {879, 202}, Vec2{500, 339} - Vec2{0, 80}),
       {"bubble_pop.mp3", "jumping.mp3", "Screw_Fitting.mp3", come},
       {0, 0, 0.5, 3.8}},
      {Step::BrokenHand, tapping({507, 388}), {come, come}, {0, 1}},
      {Step::OldCell, tapping({503, 324}), {come, come}, {0, 1}},
      // Into the bin after the hop, and the bin goes as the strip has gone into it.
      {Step::BrokenStrip, dragging(Step::BrokenStrip, {671, 380}, {918, 110}), {"item_dust.mp3", come}, {0.5, 1}},
      // The old stuffing flies off after its jump, and the new comes in as it has gone.
      {Step::OpenTear, tapping({529, 361}), {come, come}, {0.5, 1.5}},
      {Step::CloseTear, tapping({529, 361}), {come}, {0.5}},
      // Half a second of hop and two of stitching; the sheets rise as the flash has gone.
      {Step::Needle, dragging(Step::Needle, {916, 104}, {529, 361}), {come, come}, {2.5, 2.5 + 1 + 1.2}},
      // The tube traces the cracks for 3.4 s; the pots rise as the flash has gone.
      {Step::Glue,
       dragging(Step::Glue, {853, 211}, {475, 363}),
       {"Glue_Small.mp3", come, come},
       {0.5, 3.4, 3.4 + 1 + 1.2}},
      {Step::Spray,
       dragging(Step::Spray, {929, 134}, Vec2{552, 542} - Vec2{-40, 80}),
       {"bubble_pop.mp3", "kill_purple.mp3"},
       {0, 0}},
  };
  for (const auto& chain : chains) {
    SCOPED_TRACE(static_cast<int>(chain.step));
    play_to(kClock, chain.step);
    expect_heard_at(chain.act, chain.clips, chain.at);
  }
}

TEST_F(Bedroom, TheDustGoesAfter245RubsAndTheBarIsFull) {
  play_to(kFrame, Step::Towel);
  const Sprite& dust = sprite("dust_Varne.png");
  carry("towel_Varne.png", {472, 380});
  driver_.wiggle(243);
  EXPECT_EQ(dust.opacity(), 11);
  EXPECT_NEAR(room().progress.percentage(), 244 * 0.4, 0.01);
  driver_.wiggle(1);
  EXPECT_EQ(dust.opacity(), 0);
  // One rub every 0.65 s at most, for 245 moves of a sixtieth of a second.
  EXPECT_EQ(driver_.times_played("DT-cotton-rub.mp3"), 7);
}

TEST_F(Bedroom, ANailFitsOnlyOnceTheRingsShow) {
  play_to(kFrame, Step::Nails);
  carry("nail_Varne.png", {642, 560});
  EXPECT_TRUE(holds(Step::Nails));
  let_go();
  driver_.wait(0.5);
  carry("nail_Varne.png", {642, 560});
  EXPECT_FALSE(holds(Step::Nails));
}

// The nail in the first ring can be taken on to the second; the tray keeps the other nail meanwhile, and both rings
// end with a nail.
TEST_F(Bedroom, ANailInPlaceCanBeTakenOnToTheOtherRing) {
  constexpr Vec2 kRings[] = {{642, 560}, {643, 195}};
  constexpr Vec2 kTray{915, 126};
  play_to(kFrame, Step::Nails);
  driver_.wait(0.2);
  carry("nail_Varne.png", kRings[0]);
  driver_.up();
  driver_.wait(1);
  ASSERT_TRUE(awaits(Step::Nails));
  carry("nail_Varne.png", Vec2{670, 579} + Vec2{-40, 0});
  ASSERT_TRUE(holds(Step::Nails));
  driver_.wait(0.4);
  EXPECT_EQ(sprite("hand_Varne.png", {.near = kTray}).position(), kTray);
  let_go();
  EXPECT_EQ(sprite("nail_Varne.png", {.near = Vec2{670, 579}}).position(), (Vec2{670, 579}));
  carry("nail_Varne.png", kRings[1]);
  driver_.up();
  EXPECT_NEAR(time_until(Step::Hammer), 0.5 + 1 + 1, kToTheStep);
  int shown = 0;
  for (const Sprite* nail : all_sprites()) shown += nail->image() == "nail_Varne.png" && in_sight(*nail);
  EXPECT_EQ(shown, 2);
}

TEST_F(Bedroom, APotPieceFitsOnlyItsOwnOutlineAndWithin20) {
  play_to(kPot, Step::PotPieces);
  const Vec2 outline = sprite("1_Shadow_Varne.png").position();
  const std::pair<Vec2, bool> tries[] = {{sprite("2_Shadow_Varne.png").position(), false},
                                         {outline + Vec2{21, 0}, false},
                                         {outline + Vec2{0, -21}, false},
                                         {outline + Vec2{20, -20}, true}};
  for (const auto& [to, fits] : tries) {
    carry("1thumb_Varne_Panel.png", to);
    EXPECT_EQ(holds(Step::PotPieces), !fits) << to.x << ", " << to.y;
    let_go();
  }
}

// The hand leads the tube to the pot of the close-up, not to the room's pot hidden behind it.
TEST_F(Bedroom, TheGlueTubeAnswersThePotThatCanBeSeen) {
  play_to(kPot, Step::Glue);
  carry("solution_tube_Varne.png", {475, 363});
  EXPECT_FALSE(holds(Step::Glue));
  driver_.up();
  EXPECT_NEAR(time_until(Step::PotDesign), 3.4 + 1 + 1.2 + 1, kToTheStep);
  EXPECT_THAT(driver_.looping_clips(), testing::ElementsAre("MM_Bg.mp3"));
}

TEST_F(Bedroom, TheSprayRestsAfterEachTermiteAndFollowsTheNextFinger) {
  play_to(kDrawer, Step::Spray);
  carry("termite_kill_spray_Varne.png", Vec2{552, 542} + Vec2{40, -80});
  driver_.up();
  EXPECT_EQ(find("termite_kill_spray_use_Varne.png")->position(), (Vec2{648, 484}));
  // It rests 2.3 s, to the step.
  driver_.wait(2.3 - kStepSeconds);
  EXPECT_FALSE(holds(Step::Spray));
  driver_.step();
  EXPECT_TRUE(holds(Step::Spray));
  // Any finger now carries it on.
  driver_.down({100, 100});
  driver_.step();
  driver_.move(Vec2{364, 447} + Vec2{40, -80});
  driver_.step();
  EXPECT_EQ(room().StepCounter, 2);
}

TEST_F(Bedroom, TheLastBigHoleFillsItsFourSmallOnesByItself) {
  play_to(kDrawer, Step::Filler);
  carry("wood_filler_Varne.png", Vec2{619, 213} + Vec2{0, 70});
  driver_.up();
  // Four hops after two seconds, a second apart, and each patch a second to fill.
  driver_.wait(8.1);
  int filled = 0;
  for (const Sprite* patch : all_sprites())
    filled += patch->image() == "small_white_hole_Varne.png" && patch->opacity() == kOpaque;
  EXPECT_EQ(filled, 4);
}

// A repair that ends behind a flash gives the room back, or ends it, as the white has gone: the clock's door shut 0.5 s
// and the flash's 1.2 s; the drawer's brush home 0.3 s, its 1 s slide and the flash.
TEST_F(Bedroom, TheOverviewOrTheFinaleComesAsTheLastFlashHasGone) {
  play_to(kClock, Step::ShutDoor);
  driver_.down(sprite("back_door_Varne.png").position());
  driver_.step();
  driver_.up();
  EXPECT_NEAR(time_until(Step::Choose), 0.5 + 1.2, kToTheStep);

  ASSERT_EQ(play_until(driver_, 10, {[] { return awaits(Step::Brush); }}), std::nullopt);
  constexpr Vec2 kSensors[] = {{525, 537}, {585, 519}, {552, 481}, {430, 519}, {731, 568}, {604, 405}, {655, 404},
                               {617, 349}, {683, 364}, {452, 336}, {511, 322}, {475, 288}, {599, 250}, {649, 202},
                               {605, 183}, {311, 428}, {361, 452}, {387, 403}, {301, 274}, {349, 262}};
  // The brush paints 70 to the left of the finger.
  constexpr Vec2 kTip{-70, 0};
  driver_.down(sprite("paint_brush_Varne.png").position());
  driver_.step();
  for (const Vec2 sensor : kSensors) {
    if (!holds(Step::Brush)) break;
    driver_.move(sensor - kTip);
    driver_.step();
  }
  // Painted, and not let go.
  ASSERT_FALSE(holds(Step::Brush));
  driver_.up();
  const Seconds painted = driver_.time();
  driver_.wait_until([this] { return driver_.times_played("Claping.mp3") == 1; });
  EXPECT_NEAR(driver_.time() - painted, 0.3 + 1 + 1.2, kToTheStep);
}

// Tapping another design and then the tick at once used to bring the tick back, and with it a step that never ends.
TEST_F(Bedroom, TheTickConfirmsOnceEvenWhileADesignIsStillSquashing) {
  play_to(kPot, Step::PotDesign);
  const Sprite& pot = sprite("fix_flower_pot_Varne.png");
  driver_.tap(kSlots[0]);
  driver_.wait(1.8);
  driver_.tap(kSlots[1]);
  driver_.wait(0.3);
  // Two fingers on the tick in one step.
  driver_.down(kDone, 1);
  driver_.down(kDone, 2);
  driver_.step();
  driver_.up(1);
  driver_.up(2);
  EXPECT_NEAR(time_until(Step::Choose), 1.4, kToTheStep);
  driver_.wait(2);
  EXPECT_TRUE(awaits(Step::Choose));
  EXPECT_EQ(sprite("done_btn.png").scale(), (Vec2{0, 0}));
  EXPECT_EQ(sprite("flower_thumb_penal_Varne.png").position().y, 65.555f - 1000);
  EXPECT_EQ(pot.image(), "flower_pot2_Varne.png");
  EXPECT_EQ(pot.opacity(), 253);
  EXPECT_EQ(pot.scale(), (Vec2{1, 1}));
  EXPECT_EQ(driver_.times_played("close_popup.mp3"), 1);
}

TEST_F(Bedroom, BeforeAnyVideoHasLoadedEveryDesignIsFree) {
  EXPECT_EQ(badges_showing(), 0);
  reopen(true);
  EXPECT_EQ(badges_showing(), 8);
}

// The designs stay free when the room is built again; the other panel's stay locked.
TEST_F(Bedroom, AWatchedVideoFreesTheDesignsOfItsPanelForGood) {
  reopen(true);
  play_to(kPot, Step::PotDesign);
  driver_.tap(kSlots[1]);
  driver_.wait(0.6);
  driver_.tap(kWatch);
  driver_.wait(0.4);
  EXPECT_THAT(driver_.traced("java", "method"), testing::Contains("RewardVideoAD"));
  EXPECT_EQ(quorvelRewardListener, &room());
  EXPECT_TRUE(awaits(Step::PotDesign));

  earn();
  EXPECT_EQ(quorvelRewardListener, nullptr);
  EXPECT_EQ(badges_showing(), 4);
  EXPECT_TRUE(engine::store::get_bool("Selvanoor_Attire1"));
  EXPECT_FALSE(engine::store::get_bool("Selvanoor_Attire2"));
  driver_.wait(1);
  driver_.tap(kSlots[1]);
  driver_.wait(0.8);
  EXPECT_EQ(sprite("flower_pot2_Varne.png").opacity(), kUsed);

  driver_.open_level(10);
  EXPECT_EQ(badges_showing(), 4);
}

TEST_F(Bedroom, AClosedOrFailedVideoLeavesTheDesignsLockedAndThePanelWaiting) {
  reopen(true);
  play_to(kPot, Step::PotDesign);
  driver_.tap(kSlots[1]);
  driver_.wait(0.6);
  driver_.tap(kClose);
  driver_.wait(1.1);
  driver_.tap(kSlots[1]);
  driver_.wait(0.6);
  driver_.tap(kWatch);
  earn(RewardEvent::FailedToLoad);
  driver_.wait(1);
  EXPECT_EQ(badges_showing(), 8);
  driver_.tap(kSlots[0]);
  driver_.wait(1.8);
  EXPECT_EQ(sprite("flower_pot1_Varne.png").opacity(), kUsed);
}

// A reward that comes late goes to the panel whose video was asked for, not to the one in use by then.
TEST_F(Bedroom, ALateRewardFreesThePanelThatAskedForIt) {
  reopen(true);
  play_to(kBed, Step::SheetDesign);
  driver_.tap(kSlots[1]);
  driver_.wait(0.6);
  driver_.tap(kWatch);
  driver_.wait(1.1);
  driver_.tap(kSlots[0]);
  driver_.wait(1.1);
  driver_.tap(kDone);
  std::array order{kBed, kPot, kClock, kFrame, kDrawer};
  ASSERT_EQ(play_until(driver_, 10, {[] { return awaits(Step::PotDesign); }},
                       {.order = {order[0], order[1], order[2], order[3], order[4]}}),
            std::nullopt);
  driver_.tap(kSlots[1]);
  driver_.wait(0.6);
  driver_.tap(kClose);
  driver_.wait(1);
  earn();
  EXPECT_TRUE(engine::store::get_bool("Selvanoor_Attire2"));
  EXPECT_FALSE(engine::store::get_bool("Selvanoor_Attire1"));
}

// The room is gone before the video has been watched: nobody is told.
TEST_F(Bedroom, ARewardAfterTheRoomHasGoneFindsNoListener) {
  reopen(true);
  play_to(kPot, Step::PotDesign);
  driver_.tap(kSlots[1]);
  driver_.wait(0.6);
  driver_.tap(kWatch);
  driver_.open_level(1);
  EXPECT_EQ(quorvelRewardListener, nullptr);
  earn();
  EXPECT_FALSE(engine::store::get_bool("Selvanoor_Attire1"));
}

}  // namespace
}  // namespace playthrough
