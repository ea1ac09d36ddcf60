// The kitchen's own counts and times. every_room_test.cpp plays it to its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rooms/kitchen/kitchen_view.h"
#include "rooms/room_test.h"

namespace playthrough {
namespace {

using kitchen::Step;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Kitchen : public RoomTest {
 protected:
  Kitchen() : RoomTest(1) {}

  static const KitchenView& room() { return *scene_as<KitchenView>(); }
};

// 148 letters at 0.06 s from 2.1 s take 149 ticks; the intro ends a second after the last and the room takes taps half
// a second later: at 12.54 s, which is in the step that ends at 12.55 s.
TEST_F(Kitchen, TakesItsFirstTapAfterTwelveAndAHalfSeconds) {
  EXPECT_NEAR(time_until(Step::Choose), 753 * kStepSeconds, kToTheStep);
}

TEST_F(Kitchen, AHeldOrLateSkipDoesNotUndoTheChoiceOfAnObject) {
  // The last letter is typed at 11 s, and the intro would end by itself a second later.
  for (const Seconds skip_at : {4.0, 11.2}) {
    driver_.open_level(1);
    driver_.wait(skip_at);
    driver_.down({965, 260}, 1);
    driver_.step();
    EXPECT_NEAR(time_until(Step::Choose), 0.5, kToTheStep);
    driver_.tap({769, 471});
    driver_.move({968, 262}, 1);
    driver_.step();
    driver_.up(1);
    driver_.wait(3);
    EXPECT_TRUE(awaiting(Step::OpenDoor)) << "skipped at " << skip_at;
  }
}

TEST_F(Kitchen, AnIceBlockMeltsIn240MovesAndKeepsWhatItLostWhenTheFanIsLetGo) {
  play_to(Step::Fan);
  const Sprite& ice = sprite("FKM_fridge_ice_1.png");
  const Sprite& water = sprite("FKM_water.png");
  const Vec2 under_ice{384, 560};

  carry("FKM_fan_thumb.png", under_ice);
  driver_.wiggle(99);
  let_go();
  EXPECT_EQ(ice.opacity(), 155);
  EXPECT_EQ(water.opacity(), 100);

  carry("FKM_fan_thumb.png", under_ice);
  driver_.wiggle(138);
  EXPECT_EQ(ice.opacity(), 16);
  driver_.wiggle(1);
  EXPECT_EQ(ice.opacity(), 0);
  EXPECT_NEAR(room().progress.percentage(), 240 * 0.0816, 0.01);
  EXPECT_EQ(driver_.times_played("fanSD_M.mp3"), 2);
}

TEST_F(Kitchen, TheDryerStopsAt96PercentAndClearsTheLastSpotItself) {
  play_to(Step::Dryer);
  driver_.forget();
  const Sprite& last = sprite("FKM_ChimnyDirt_3.png");
  // Over spots 1, 4, 5 and 6; then over 2 alone; then over 3.
  carry("FKM_dryer_thumb.png", {750, 205});
  driver_.wiggle(240);
  driver_.slide({477, 80}, 1000);
  driver_.wiggle(241);
  ASSERT_EQ(last.opacity(), kOpaque);

  driver_.slide({422, 248}, 1000);
  driver_.wiggle(210);
  EXPECT_TRUE(holds(Step::Dryer));
  driver_.wiggle(1);
  EXPECT_FALSE(holds(Step::Dryer));
  EXPECT_EQ(last.opacity(), 0);
  driver_.step(2);
  EXPECT_EQ(driver_.times_played("tool_complete.mp3"), 6);
}

// Counted from the step of the tap, or of the move that hits, each sound that a step starts comes in the very step that
// its delays add up to, however many links of the chain lie between.
TEST_F(Kitchen, EachChainKeepsItsTimesToTheStep) {
  const Vec2 driver{908, 225};
  const std::vector<std::string> stars(5, "LevelCompletestar.mp3");
  // In the order in which the objects are played.
  const Chain<Step> chains[] = {
      // The flash at once, the close-up as it is white, and the tray half a second after that.
      {Step::Choose, tapping({265, 470}), {"dresup_change.mp3", "Benra_zoom_in_sfx.mp3", "ToolCome.mp3"}, {0, 0.5, 1}},
      // The hop, two turns of the head, then the driver's two seconds of twisting; after the last pin the tray leaves
      // as the driver is home.
      {Step::PinsOut,
       dragging(Step::PinsOut, driver, {602, 148}),
       {"screw.mp3", "tool_complete.mp3", "ToolsBack.mp3"},
       {0.5, 4.5, 4.5}},
      {Step::PinsOut,
       dragging(Step::PinsOut, driver, {602, 42}),
       {"screw.mp3", "tool_complete.mp3", "ToolCome.mp3"},
       {0.5, 4.5, 5}},
      // On the way back in, the pin is seated with a click as the head starts to spin.
      {Step::PinsIn,
       dragging(Step::PinsIn, driver, {602, 148}),
       {"screw_putdown.mp3", "screw.mp3", "tool_complete.mp3"},
       {0.5, 0.5, 4.5}},
      // The plug's hop and pulse, five cells 0.4 s apart, the pop-up shut 2.5 s after the first, then the close-up.
      {Step::Plug,
       dragging(Step::Plug, {895, 175}, {636, 413}),
       {"Select_FKM.mp3", stars[0], stars[1], stars[2], stars[3], stars[4], "Benra_zoom_out_sfx.mp3",
        "dresup_change.mp3", "Benra_zoom_out_sfx.mp3"},
       {0.5, 1.1, 1.5, 1.9, 2.3, 2.7, 3.6, 4.1, 4.6}},
      {Step::Choose, tapping({769, 471}), {"dresup_change.mp3", "Benra_zoom_in_sfx.mp3"}, {0, 0.5}},
      {Step::OpenDoor, tapping({235, 350}), {"fridge_door_open.mp3", "ToolCome.mp3"}, {0, 1}},
      // The shelf hops home, and chimes as it wobbles.
      {Step::ShelfBack, dragging(Step::ShelfBack, {100, 84}, {366, 136}), {"note_sound.mp3"}, {0.5}},
  };
  for (const auto& chain : chains) {
    SCOPED_TRACE(static_cast<int>(chain.step));
    play_to(chain.step);
    expect_heard_at(chain.act, chain.clips, chain.at);
  }
}

TEST_F(Kitchen, APinTakesFiveSecondsAndTheScrewdriverThenAwaitsTheOther) {
  play_to(Step::PinsOut);
  carry("FKM_scre_driver_thumb.png", {602, 148});
  driver_.up();
  // The hop, the head's spin, the driver's twist and the way home.
  EXPECT_NEAR(time_until(Step::PinsOut), 0.5 + 2 + 2 + 0.5, kToTheStep);
  EXPECT_EQ(find("FKM_nail_open_Pin.png")->position(), (Vec2{599, 345}));
  EXPECT_EQ(find("FKM_nail_close_Pin.png")->position(), (Vec2{602, 237}));
  EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3"));
}

TEST_F(Kitchen, AWireJoinsOnlyWhenOneStrokeTouchesBothItsEnds) {
  play_to(Step::Wires);
  driver_.drag({405, 408}, {406, 303});
  driver_.drag({505, 414}, {504, 312});
  EXPECT_EQ(driver_.times_played("cable_repair.mp3"), 0);

  // The stroke ends with the first wire that it joins.
  driver_.down({505, 414});
  for (const Vec2 end : {Vec2{405, 408}, {406, 303}, {504, 312}}) driver_.slide(end);
  EXPECT_NE(find("FKM_FullWire_1.png"), nullptr);
  EXPECT_NE(find("FKM_HalfWire_2.png"), nullptr);
  EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3"));
}

TEST_F(Kitchen, TheFireCracklesUntilItIsSprayed) {
  play_to(Step::Extinguisher);
  carry("FKM_fire_extigshur_thumb.png", {900, 300});
  let_go();
  EXPECT_THAT(driver_.looping_clips(), UnorderedElementsAre("MM_Bg.mp3", "benra_fire_burning.mp3"));
  carry("FKM_fire_extigshur_thumb.png", {544, 413});
  driver_.wait(3.1);
  EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3"));
}

TEST_F(Kitchen, GearsAndUtensilsFitTheirOwnPlacesOnly) {
  play_to(Step::Gears);
  carry("FKM_gear_thumb_1.png", {719, 576});
  EXPECT_TRUE(holds(Step::Gears));
  let_go();
  play_to(Step::Utensils);
  carry("FKM_StripItem_1.png", {776, 424});
  EXPECT_TRUE(holds(Step::Utensils));
}

// A picture's size is its hit box, so redrawing one can spoil a step.
TEST_F(Kitchen, NothingHitsOnItsFirstMoveWhereverItIsGrabbed) {
  const std::pair<Step, const char*> drags[] = {{Step::PinsOut, "FKM_scre_driver_thumb.png"},
                                                {Step::CoverOff, "FKM_cable_up_part_2.png"},
                                                {Step::Plug, "FKM_plug_1.png"},
                                                {Step::ShelfOut, "FKM_Tray_2.png"},
                                                {Step::ShelfBack, "FKM_remove_part.png"},
                                                {Step::Extinguisher, "FKM_fire_extigshur_thumb.png"},
                                                {Step::Bread, "FKM_burn_bread_big.png"},
                                                {Step::Hammer, "FKM_hammer_thumb.png"},
                                                {Step::ScrewsOut, "FKM_scre_driver_thumb.png"},
                                                {Step::CapOff, "FKM_chimney_cap_2.png"},
                                                {Step::Gears, "FKM_gear_thumb_5.png"},
                                                {Step::CapBack, "FKM_chimney_cap_2.png"},
                                                {Step::Plier, "FKM_plier_thumb.png"},
                                                {Step::Wrench, "FKM_wrench_thumb.png"},
                                                {Step::Utensils, "FKM_StripItem_1.png"},
                                                {Step::Utensils, "FKM_StripItem_3.png"}};
  for (const auto& [step, image] : drags) {
    play_to(step);
    ASSERT_NO_FATAL_FAILURE(grab_by_each_corner(image, step));
  }
}

}  // namespace
}  // namespace playthrough
