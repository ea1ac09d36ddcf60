// The garden's own counts and times. every_room_test.cpp plays it to its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rooms/garden/steps.h"
#include "rooms/room_test.h"

namespace playthrough {
namespace {

using namespace garden::AreaStep;
using testing::ElementsAre;

class Garden : public RoomTest {
 protected:
  Garden() : RoomTest(2) {}

  // The areas share their step numbers; the picture says whose is meant.
  void play_to(StepNumber step, const char* image) {
    ASSERT_EQ(play_until(driver_, 2, awaits(step) && showing(image)), std::nullopt) << image;
  }
};

// 66 letters at 0.08 s from 2.1 s take 67 ticks, and the intro ends a second after the last: at 8.46 s, which is in the
// step that ends at 8.4667 s.
TEST_F(Garden, TakesItsFirstTapASecondAfterTheLastLetter) {
  EXPECT_NEAR(time_until(garden::kChoosing), 508 * kStepSeconds, kToTheStep);
}

TEST_F(Garden, ALateOrHeldSkipDoesNotBringBackTheIndicatorOfAnOpenArea) {
  const Vec2 pathway{416.05f, 352.26f};
  driver_.wait(7.7);
  driver_.down({965, 260}, 1);
  driver_.step(2);
  driver_.tap(pathway);
  driver_.move({968, 262}, 1);
  driver_.step();
  driver_.up(1);
  driver_.wait(2.1);
  EXPECT_TRUE(awaits(Pathway::BrokenTile).holds());
  EXPECT_FALSE(find("BV_c_fix_indicator.png", {.unseen = true, .near = pathway})->visible());
}

// A picture's size is its hit box, so redrawing one can spoil a hint.
TEST_F(Garden, EveryDragThatTheHandShowsHitsAndLeadsOnInItsOwnTime) {
  struct Case {
    const char* image;
    StepNumber step;
    Vec2 from;
    Vec2 to;
    StepNumber next;
    Seconds takes;
  };
  const Case cases[] = {
      {"FG_PZ_2_broken.png", Pathway::BrokenTile, {261, 406}, {898, 179}, Pathway::Clay, 3},
      {"FG_PZ_trowel_use2.png", Pathway::Clay, {896, 158}, {464, 401}, Pathway::Clay, 3.6},
      {"FG_PZ_2_fix_thumb.png", Pathway::Tiles, {587, 172}, {297, 375}, Pathway::Tiles, 1},
      {"FG_garbage_5.png", Fountain::Garbage, {394, 373}, {898, 179}, Fountain::Garbage, 1},
      {"FG_stone_full_1.png", Fountain::Stones, {922, 585}, {653, 473}, Fountain::Stones, 1},
      {"FG_hammer_thumb.png", Fountain::Hammer, {919, 116}, {534, 644}, garden::kChoosing, 7.5},
      {"FG_G_shears_thumb.png", Grass::Shears, {898, 179}, {394, 373}, Grass::Broom, 8},
      {"FG_G_Dustpan.png", Grass::Dustpan, {893, 116}, {574, 147}, Grass::Mower, 3},
      {"FG_G_grass_cutter_thumb.png", Grass::Mower, {893, 116}, {105, 405}, garden::kChoosing, 7.5},
      {"FG_S_ring_3.png", Swing::Rings, {440, 171}, {318, 462}, Swing::Rings, 1},
      {"FG_S_rope_thumb.png", Swing::NewRope, {906, 355}, {528, 369}, Swing::Seat, 3},
      {"FG_S_fix_swing_thumb.png", Swing::Seat, {852, 311}, {475, 524}, garden::kChoosing, 4},
      {"FG_P_water_can.png", Plant::WaterCan, {899, 195}, {362, 387}, Plant::WaterCan, 3.6},
      {"FG_P_stone_thumb.png", Plant::EdgingStone, {961, 87}, {671, 93}, Plant::EdgingStone, 2},
  };
  // From the hand's anchor, which the hints place, to the fingertip that a child copies.
  const Vec2 fingertip{-17, 6};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.image);
    play_to(each.step, each.image);
    driver_.down(each.from + fingertip);
    driver_.step();
    ASSERT_TRUE(holds(each.step));
    for (int move = 1; move <= 60 && holds(each.step); ++move) {
      driver_.move(each.from + fingertip + (each.to - each.from) * (static_cast<float>(move) / 60));
      driver_.step();
    }
    ASSERT_FALSE(holds(each.step));
    driver_.up();
    EXPECT_NEAR(time_until(each.next), each.takes, kToTheStep);
    EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3"));
  }
}

// Counted from the step of the move that hits, each sound that a step starts comes in the very step that its delays add
// up to, however many links of the chain lie between, and whether a touch, a call or a timer sends a tool on its way.
TEST_F(Garden, EachChainKeepsItsTimesToTheStep) {
  // From the hand's anchor, which the hints place, to the fingertip that a child copies.
  const Vec2 fingertip{-17, 6};
  const auto drag = [this, fingertip](StepNumber step, Vec2 from, Vec2 to) {
    return dragging(step, from + fingertip, to + fingertip);
  };
  // In the order in which the areas are played.
  const struct {
    StepNumber step;
    const char* image;
    std::function<void()> act;
    std::vector<std::string> clips;
    std::vector<Seconds> at;
  } chains[] = {
      // Three and a half seconds of hammering, the hammer home at once and its tray a second later; the flash two
      // seconds after the hammering, and the close-up as it is white.
      {Fountain::Hammer,
       "FG_hammer_thumb.png",
       drag(Fountain::Hammer, {919, 116}, {534, 644}),
       {"ice_ball_hammer.mp3", "tool_return.mp3", "tool_return.mp3", "dresup_change.mp3", "pop_up_close1.mp3"},
       {0.5, 3.5, 4.5, 5.5, 6}},
      // Four seconds of cutting from the first, the shears home as the cut ends, the tray a second later and the broom
      // two seconds after the cut.
      {Grass::Shears,
       "FG_G_shears_thumb.png",
       drag(Grass::Shears, {898, 179}, {394, 373}),
       {"Scissor.mp3", "tool_return.mp3", "tool_return.mp3", "panel_come.mp3"},
       {1, 5, 6, 7}},
      // The dustpan leaves as it lands, and the mower follows a second later.
      {Grass::Dustpan,
       "FG_G_Dustpan.png",
       drag(Grass::Dustpan, {893, 116}, {574, 147}),
       {"tool_return.mp3", "tool_complete.mp3", "panel_come.mp3"},
       {1, 1.5, 2}},
      {Plant::WaterCan,
       "FG_P_water_can.png",
       drag(Plant::WaterCan, {899, 195}, {362, 387}),
       {"CR_Shower.mp3", "dresup_change.mp3"},
       {1, 3}},
      // After the second flower: the can home at once, away a second later, and the first stone a second after that.
      {Plant::WaterCan,
       "FG_P_water_can.png",
       drag(Plant::WaterCan, {899, 195}, {549, 381}),
       {"CR_Shower.mp3", "general_tools_back_to_place.mp3", "tool_return.mp3", "panel_come.mp3"},
       {1, 3, 4, 5}},
      // A stone laid, and the next one on its way in the same step.
      {Plant::EdgingStone,
       "FG_P_stone_thumb.png",
       drag(Plant::EdgingStone, {961, 87}, {671, 93}),
       {"tool_complete.mp3", "panel_come.mp3"},
       {1, 1}},
  };
  for (const auto& chain : chains) {
    SCOPED_TRACE(chain.image);
    play_to(chain.step, chain.image);
    expect_heard_at(chain.act, chain.clips, chain.at);
  }
}

TEST_F(Garden, WhatWaitsCloseToItsTargetDoesNotHitAsItIsGrabbed) {
  const auto grab_by_each_corner = [this](StepNumber step, const char* image) {
    play_to(step, image);
    const Rect box = find(image)->screen_box();
    for (const float x : {box.x + 2, box.right() - 2}) {
      for (const float y : {box.y + 2, box.top() - 2}) {
        driver_.down({x, y});
        driver_.step();
        driver_.move({x, y + 1});
        driver_.step();
        ASSERT_TRUE(holds(step)) << image << " grabbed at " << x << ", " << y;
        let_go();
      }
    }
  };
  grab_by_each_corner(Swing::Rings, "FG_S_ring_2.png");
  grab_by_each_corner(Swing::Seat, "FG_S_fix_swing_thumb.png");
  ASSERT_EQ(play_until(driver_, 2, showing("FG_P_stone1.png")), std::nullopt);
  grab_by_each_corner(Plant::EdgingStone, "FG_P_stone_thumb.png");
}

TEST_F(Garden, PiecesFitTheirOwnPlacesOnly) {
  const std::tuple<StepNumber, const char*, Vec2> wrong_places[] = {
      {Pathway::Tiles, "FG_PZ_2_fix_thumb.png", {865, 452}},
      {Fountain::Stones, "FG_stone_full_1.png", {333, 102}},
      {Swing::Rings, "FG_S_ring_1.png", {305, 444}},
      {Plant::EdgingStone, "FG_P_stone_thumb.png", {724, 344}}};
  for (const auto& [step, image, place] : wrong_places) {
    play_to(step, image);
    carry(image, place);
    EXPECT_TRUE(holds(step)) << image;
    let_go();
  }
}

TEST_F(Garden, OnlyTheGarbageThatIsLeftSparklesAndNotWhileAPieceIsHeld) {
  const auto sparkles = [] {
    return std::ranges::count_if(director().running_scene()->children(), [](const auto& child) {
      const auto* effect = dynamic_cast<const ParticleSystem*>(child.get());
      return effect != nullptr && effect->file() == "indication_particle.plist";
    });
  };
  play_to(Fountain::Garbage, "FG_garbage_1.png");
  carry("FG_garbage_1.png", {500, 500});
  driver_.wait(15);
  EXPECT_EQ(sparkles(), 5);
  driver_.slide({898, 179});
  driver_.up();
  driver_.wait(250);
  EXPECT_EQ(sparkles(), 5 + 20 * 4);
}

TEST_F(Garden, TheSweepTakes99StrokesOverAnyNumberOfDrags) {
  play_to(Grass::Broom, "FG_G_broom.png");
  carry("FG_G_broom.png", {507, 600});
  driver_.wiggle(20);
  driver_.slide({507, 170}, 1000);
  driver_.wiggle(48);
  EXPECT_NE(find("FG_G_down_gress1.png"), nullptr);
  let_go();

  carry("FG_G_broom.png", {507, 170});
  EXPECT_NE(find("FG_G_down_gress2.png"), nullptr);
  driver_.wiggle(48);
  EXPECT_TRUE(holds(Grass::Broom));
  driver_.wiggle(1);
  EXPECT_NE(find("FG_G_down_gress3.png"), nullptr);
  EXPECT_NEAR(time_until(Grass::Dustpan), 1, kToTheStep);
}

TEST_F(Garden, AfterTheFirstHoleTheTrowelNeedsNoPickingUp) {
  play_to(Plant::Soil, "FG_P_trowel_use2.png");
  carry("FG_P_trowel_use2.png", {369, 206});
  driver_.up();
  driver_.wait(4);
  driver_.drag({556, 700}, {556, 203});
  driver_.wait(3);
  EXPECT_EQ(find("FG_P_hole.png"), nullptr);
}

TEST_F(Garden, TheTrowelStillLandsInItsBucketIfTheFingerLiftsAsItFliesHome) {
  play_to(Plant::Soil, "FG_P_trowel_use2.png");
  const Sprite* trowel = find("FG_P_trowel_use2.png");
  carry("FG_P_trowel_use2.png", {369, 206});
  driver_.wait(3.1);
  let_go();
  EXPECT_EQ(trowel->position(), (Vec2{910, 185}));
}

}  // namespace
}  // namespace playthrough
