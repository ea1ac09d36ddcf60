// The bathroom's own counts and times. every_room_test.cpp plays it to its end.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rooms/bathroom/bathroom_view.h"
#include "rooms/room_test.h"

namespace playthrough {
namespace {

using namespace bathroom;
using testing::ElementsAre;

// The step awaited while no object is open. The room's opening leads to it, and so do the last
// steps of the basin and the wardrobe.
constexpr int kChoosing = 0;
// From the hand's anchor, which the hints place, to its fingertip: a child copies the fingertip.
constexpr Vec2 kFingertip{-42, 52.5f};

class Bathroom : public RoomTest {
 protected:
  Bathroom() : RoomTest(4) {}

  static const Bathroom_View& room() { return *scene_as<Bathroom_View>(); }
  // The object is checked along with the step, because the objects have separate enums whose
  // numbers may coincide.
  static When awaits_in(int object, StepNumber step) {
    return awaits(step) &&
           in<Bathroom_View>([object](const Bathroom_View& view) { return view.CurrentObject == object; });
  }

  void play_to(int object, StepNumber step) {
    // play_until gives nullopt when the wanted moment came. A failed ASSERT leaves only this
    // method, so a caller goes on after it.
    ASSERT_EQ(play_until(driver_, 4, awaits_in(object, step)), std::nullopt) << object << ", " << step.value;
  }

  // Waits for the clip to be heard once more, and says how long after `since` that was.
  Seconds heard(std::string_view clip, Seconds since) {
    // Only a playing after this line counts, so clips must be asked for in the order in which they
    // sound. One that has already played would run into the 10 s limit.
    const int before = driver_.times_played(clip);
    EXPECT_TRUE(driver_.wait_until([&] { return driver_.times_played(clip) > before; }, 10)) << clip;
    return driver_.time() - since;
  }
  // The chime has clips with differing endings, so it is known by the start of its name. Tests
  // compare the count before and after.
  int chimes() const {
    return static_cast<int>(std::ranges::count_if(
        driver_.traced("sound", "name"), [](const std::string& clip) { return clip.starts_with("magical_sound_"); }));
  }
};

TEST_F(Bathroom, TakesItsFirstTapASecondAfterTheLastOf157Letters) {
  // The 157 letters take 158 ticks of 0.08 s, or 12.64 s. With 2.1 s before them and the second
  // after them, the first tap is taken at 15.74 s.
  EXPECT_NEAR(time_until(kChoosing), 2.1 + 158 * 0.08 + 1, kFrames);
}

TEST_F(Bathroom, AHeldSkipLetGoLateDoesNotBringBackTheIndicatorOfAnOpenObject) {
  const Vec2 basin{913, 291};
  driver_.wait(4);
  // Finger 1 holds the skip throughout, while the basin is tapped with another finger.
  driver_.down({965, 260}, 1);
  driver_.step();
  EXPECT_NEAR(time_until(kChoosing), 0.1, kToTheStep);
  const Seconds tapped = press(basin);
  driver_.up();
  driver_.wait(1.4);
  // The skip is let go 1.4 s after the tap, when the basin is already opening. Its late move and
  // lift must reach neither the opening nor the indicator.
  driver_.move({968, 262}, 1);
  driver_.step();
  driver_.up(1);
  time_until(BasinStep::Rod);
  // The usual time for the basin: 1.5 s until its tool sets out and 1.1 s for it to arrive.
  EXPECT_NEAR(driver_.time() - tapped, 2.6, kToTheStep);
  EXPECT_EQ(room().CurrentObject, 1);
  // The indicator is expected to be hidden, so the search has to include unseen sprites.
  EXPECT_FALSE(find("BV_c_fix_indicator.png", {.unseen = true, .near = basin})->visible());
}

// The flash is heard with the tap, the zoom half a second later, and the first tool comes a second after that. The
// wardrobe has no tool to bring: its pieces are there.
TEST_F(Bathroom, AnObjectOpensInItsOwnTimeFromTheTap) {
  const struct {
    Vec2 indicator;
    StepNumber first;
    bool tool_comes;
    Seconds first_touch;
  } objects[] = {{{913, 291}, BasinStep::Rod, true, 1.5 + 1.1}, {{275, 225}, WardrobeStep::Shelves, false, 1.5}};
  for (const auto& object : objects) {
    SCOPED_TRACE(object.first.value);
    driver_.open_level(4);
    time_until(kChoosing);
    // Clears what was heard on the way here, so that the counts below start at the tap.
    driver_.forget();
    const Seconds tapped = press(object.indicator);
    driver_.up();
    EXPECT_EQ(driver_.times_played("button_touch.mp3"), 1);
    EXPECT_EQ(driver_.times_played("dresup_change.mp3"), 1);
    EXPECT_NEAR(heard("Benra_zoom_in_sfggx.mp3", tapped), 0.5, kToTheStep);
    if (object.tool_comes) {
      EXPECT_NEAR(heard("tool_come.mp3", tapped), 1.5, kToTheStep);
    }
    time_until(object.first);
    EXPECT_NEAR(driver_.time() - tapped, object.first_touch, kToTheStep);
    EXPECT_EQ(driver_.times_played("tool_come.mp3"), object.tool_comes ? 1 : 0);
  }
}

// A finished step's burst, with its chime, comes in the step of the call that asks for it, and the tool leaves with it.
TEST_F(Bathroom, TheBurstAndTheToolOutOfAStepComeTogether) {
  play_to(2, TubStep::Plug);
  carry("BV_tfp_plug_thumb.png", {254, 284});
  ASSERT_FALSE(holds(TubStep::Plug));
  const Seconds hit = driver_.time();
  const int before = chimes();
  driver_.up();
  // heard returns in the very step in which the tool leaves. Counting the chimes straight after it
  // shows that the burst is not late, since a later chime would be missing from the count.
  EXPECT_NEAR(heard("tool_back.mp3", hit), 0.6, kToTheStep);
  EXPECT_EQ(chimes(), before + 1);
  // The next tool comes 1.1 s after the last one leaves, so 1.7 s after the hit.
  EXPECT_NEAR(heard("tool_come.mp3", hit), 0.6 + 1.1, kToTheStep);
}

// What a call or a timer starts is heard in its own step: the filter's tray as its zoom ends, the tray 0.1 s after the
// handle, the flash and zoom of a close that a step's end calls for, and each work sound after its wait.
TEST_F(Bathroom, EachChainKeepsItsTimesToTheStep) {
  // Each row names the act that finishes a step, the clips that follow and when each is due, in
  // seconds from that act. The times add up along the chain: tightening sends its tool back at 3.1
  // s, the closing flash follows 1.1 s later at 4.2 s, and the zoom half a second after that at
  // 4.7 s.
  const struct {
    int object;
    Chain<StepNumber> chain;
  } chains[] = {
      {1,
       {BasinStep::Rod,
        dragging(BasinStep::Rod, {833, 193}, {512, 475}),
        {"Effect_water.mp3", "ToolsBack.mp3", "tool_back.mp3"},
        {0.5, 2.5, 3.1}}},
      {1, {BasinStep::Drain, tapping({512, 333}), {"Benra_zoom_in_sfx.mp3", "tool_come.mp3"}, {0.1, 0.6}}},
      {1,
       {BasinStep::Tighten,
        dragging(BasinStep::Tighten, {850, 179}, {512, 508}),
        {"ScrewFitting.mp3", "ToolsBack.mp3", "tool_back.mp3", "dresup_change.mp3", "Benra_zoom_in_sfggx.mp3"},
        {0.5, 2.5, 3.1, 4.2, 4.7}}},
      {2,
       {TubStep::Cement, dragging(TubStep::Cement, {888, 181}, {33, 401}), {"Cement.mp3", "ToolsBack.mp3"}, {0.5, 1}}},
      {3, {WardrobeStep::Handle, tapping({443, 153}), {"tool_come.mp3", "bubble_pop.mp3"}, {0.1, 0.2}}},
      {3,
       {WardrobeStep::Screw,
        dragging(WardrobeStep::Screw, {838, 178}, {493, 167}),
        {"ScrewFitting.mp3", "ToolsBack.mp3", "tool_back.mp3", "dresup_change.mp3"},
        {0.5, 1.5, 2.1, 3.2}}},
      {4,
       {TilesStep::Hammer,
        dragging(TilesStep::Hammer, {855, 175}, {275, 429}),
        {"ice_ball_hammer.mp3", "ToolsBack.mp3"},
        {0.5, 2}}},
      {4, {TilesStep::NewTiles, dragging(TilesStep::NewTiles, {305, 84}, {275, 429}), {"Pluck.mp3"}, {0.4}}},
      {5, {MirrorStep::Shards, dragging(MirrorStep::Shards, {526, 336}, {860, 150}), {"stamp.mp3"}, {0.5}}},
      {5,
       {MirrorStep::Glass,
        dragging(MirrorStep::Glass, {860, 180}, {437, 384}),
        {"HS_Put_Sound.mp3", "tool_come.mp3"},
        {0.5, 1.6}}},
  };
  for (const auto& [object, chain] : chains) {
    SCOPED_TRACE(testing::Message() << "object " << object << ", step " << chain.step.value);
    play_to(object, chain.step);
    expect_heard_at(chain.act, chain.clips, chain.at);
  }
}

// A picture's size is its hit box, so redrawing one can spoil a hint. Each row follows the hand's fingertip from where
// a hint starts to where it ends, and times the step that follows.
TEST_F(Bathroom, EveryMoveThatTheHandShowsHitsAndLeadsOnInItsOwnTime) {
  // from and to are places of the hand's anchor, and equal ones mean a tap. next is the step that
  // has to be awaited after the act, takes seconds later; it may be the same step again where
  // several pieces or places are worked through.
  struct Case {
    int object;
    StepNumber step;
    Vec2 from;
    Vec2 to;
    StepNumber next;
    Seconds takes;
  };
  // The sums in the last column follow the chain: the rod's tool is gone at 3.1 s, as in the
  // chains above, and 0.8 s later the drain can be tapped.
  const Case cases[] = {
      {1, BasinStep::Rod, {895, 92}, {617, 270}, BasinStep::Drain, 3.1 + 0.8},
      {1, BasinStep::Drain, {615, 275}, {615, 275}, BasinStep::Waste, 0.6 + 1.1},
      {1, BasinStep::Waste, {895, 92}, {639, 355}, BasinStep::Waste, 2.1},
      {1, BasinStep::Unscrew, {895, 92}, {609, 478}, BasinStep::BoltOff, 3.1 + 0.8},
      {1, BasinStep::BoltOff, {563, 453}, {563, 453}, BasinStep::LidOff, 0.6},
      {1, BasinStep::LidOff, {563, 456}, {563, 456}, BasinStep::DirtyTop, 0.6 + 1.1},
      {1, BasinStep::DirtyTop, {609, 478}, {895, 92}, BasinStep::NewTop, 0.6 + 1.1 + 1.1},
      {1, BasinStep::NewTop, {895, 92}, {609, 478}, BasinStep::LidOn, 0.6 + 0.8},
      {1, BasinStep::Tighten, {895, 92}, {609, 478}, kChoosing, 3.1 + 1.1 + 2},
      {2, TubStep::Cement, {895, 92}, {83, 351}, TubStep::Cement, 1.6},
      {2, TubStep::Plug, {895, 92}, {304, 234}, TubStep::Hose, 0.6 + 1.1 + 1.1},
      {3, WardrobeStep::Shelves, {502, 255}, {502, 600}, WardrobeStep::Shelves, 0.6},
      {3, WardrobeStep::Toiletries, {469, 44}, {420, 495}, WardrobeStep::Toiletries, 0.6},
      {3, WardrobeStep::Handle, {455, 125}, {455, 125}, WardrobeStep::Screw, 0.1 + 1.1},
      {3, WardrobeStep::Screw, {895, 92}, {543, 117}, kChoosing, 2.1 + 1.1 + 2},
      {4, TilesStep::Hammer, {895, 92}, {325, 379}, TilesStep::Hammer, 2.6},
      {4, TilesStep::Coats, {895, 92}, {632, 301}, TilesStep::Coats, 1.6},
      {4, TilesStep::NewTiles, {355, 34}, {325, 379}, TilesStep::NewTiles, 0.6},
      {5, MirrorStep::Shards, {576, 286}, {895, 92}, MirrorStep::Shards, 0.8},
      {5, MirrorStep::Glass, {895, 92}, {487, 334}, MirrorStep::OldSides, 0.8 + 0.8 + 1.1},
      {5, MirrorStep::OldSides, {256, 334}, {895, 92}, MirrorStep::OldSides, 0.8},
      {5, MirrorStep::NewSides, {970, 183}, {249, 334}, MirrorStep::NewSides, 1 + 1.1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "object " << each.object << ", step " << each.step.value);
    play_to(each.object, each.step);
    // The hint puts the anchor on from, so the touch itself goes to the fingertip: for the rod,
    // 895, 92 becomes 853, 144.5.
    driver_.down(each.from + kFingertip);
    driver_.step();
    if (each.from == each.to) {
      ASSERT_FALSE(awaits(each.step).holds()) << "not tapped";
    } else {
      ASSERT_TRUE(holds(each.step)) << "not picked up";
      // The path is walked in 60 equal moves and left at the first hit, since a hit may come
      // before the end. The step must still be held when the walk begins, or the tool was never
      // picked up.
      for (int move = 1; move <= 60 && holds(each.step); ++move) {
        driver_.move(each.from + kFingertip + (each.to - each.from) * (static_cast<float>(move) / 60));
        driver_.step();
      }
      ASSERT_FALSE(holds(each.step)) << "no hit";
    }
    driver_.up();
    // Nothing steps between the hit and this call, so the time is counted from the hit. That step
    // is no longer awaited by then, so a row whose next is the same step waits for its return.
    EXPECT_NEAR(time_until(each.next), each.takes, kToTheStep);
    // Only the music may still loop. A working sound that goes on after its step would show up
    // here.
    EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3"));
  }
}

TEST_F(Bathroom, TheTubFillsIn496MovesOverItAndKeepsItsLevelWhenTheHoseIsLetGo) {
  play_to(2, TubStep::Hose);
  // The water is looked up once, unseen, and the reference is then used through both goes with the
  // hose.
  const Sprite& water = *find("BV_tfp_tub_water.png", {.unseen = true});
  const Vec2 hose{900, 80};
  // The jet lands 124 to the left.
  const Vec2 over_the_tub{636, 344};
  // Only the hose's nozzle is on the screen.
  const auto take_hose_over_the_tub = [this, hose, over_the_tub] {
    driver_.down(hose);
    driver_.step();
    driver_.slide(over_the_tub, 1000);
  };
  take_hose_over_the_tub();
  driver_.wiggle(199);
  EXPECT_THAT(driver_.looping_clips(), testing::UnorderedElementsAre("MM_Bg.mp3", "shower.mp3"));
  let_go();
  EXPECT_THAT(driver_.looping_clips(), ElementsAre("MM_Bg.mp3"));
  // The arrival over the tub counts as a move as well, so 199 wiggles make 200 moves at 0.002
  // each: a level of 0.4.
  EXPECT_NEAR(water.scale().x, 200 * 0.002, 0.0001);

  take_hose_over_the_tub();
  // One arrival and 294 wiggles bring the total to 495 moves. Their float sum stays just below
  // 0.99, so the step is still held; the 496th move passes that mark, and the level jumps to
  // exactly 1.
  driver_.wiggle(294);
  EXPECT_TRUE(holds(TubStep::Hose));
  EXPECT_LT(water.scale().x, 0.99);
  driver_.wiggle(1);
  EXPECT_EQ(water.scale().x, 1);
  EXPECT_EQ(room().TouchStep, static_cast<int>(TubStep::Full));
}

TEST_F(Bathroom, PiecesFitTheirOwnPlacesOnly) {
  const std::tuple<int, StepNumber, const char*, Vec2> wrong_places[] = {
      {3, WardrobeStep::Shelves, "BV_dfp_strip_3.png", {452, 400}},
      {3, WardrobeStep::Toiletries, "BV_dfp_object_7.png", {370, 545}},
      {4, TilesStep::NewTiles, "BV_ctfp_panel_tiles_1.png", {503, 429}},
      {5, MirrorStep::NewSides, "BV_mfp_new_frame_thumb_1.png", {670, 384}}};
  for (const auto& [object, step, image, place] : wrong_places) {
    play_to(object, step);
    carry(image, place);
    // A hit would end the hold, so a step still held means that the place refused the piece.
    EXPECT_TRUE(holds(step)) << image;
    // carry leaves the finger down, so the piece is released before the next row plays on.
    let_go();
  }
}

TEST_F(Bathroom, NothingHitsOnItsFirstMoveWhereverItIsGrabbed) {
  const std::tuple<int, StepNumber, const char*> grabs[] = {
      {1, BasinStep::Rod, "BV_bfp_spoke_thumb.png"},
      {1, BasinStep::Waste, "BV_bfp_waste_remover_thumb.png"},
      {1, BasinStep::Unscrew, "BV_bfp_wrench_thumb.png"},
      {1, BasinStep::DirtyTop, "BV_bfp_phase_top_dirty.png"},
      {1, BasinStep::NewTop, "BV_bfp_phase_thumb_new.png"},
      {2, TubStep::Cement, "BV_tfp_trowel_empty.png"},
      {2, TubStep::Plug, "BV_tfp_plug_thumb.png"},
      {3, WardrobeStep::Shelves, "BV_dfp_strip_3.png"},
      {3, WardrobeStep::Toiletries, "BV_dfp_object_4.png"},
      {3, WardrobeStep::Screw, "BV_dfp_scre_driver_thumb.png"},
      {4, TilesStep::Coats, "BV_ctfp_trawel_empty.png"},
      {4, TilesStep::NewTiles, "BV_ctfp_panel_tiles_3.png"},
      {5, MirrorStep::Shards, "BV_mfp_glass_piece_1.png"},
      {5, MirrorStep::Glass, "BV_mfp_full_glass.png"},
      {5, MirrorStep::OldSides, "BV_mfp_broken_mirror_frame_2.png"},
  };
  for (const auto& [object, step, image] : grabs) {
    play_to(object, step);
    // A fatal failure inside the helper would only leave the helper. The macro stops the whole
    // test there, before later rows run in a spoiled state.
    ASSERT_NO_FATAL_FAILURE(grab_by_each_corner(image, step));
  }
}

// The tray hands the dirty top over and takes it back; for every other tool it steps aside.
TEST_F(Bathroom, TheTrayStaysForTheDirtyTopOnly) {
  const Vec2 at_work{890, 125};
  const auto tray = [at_work] { return find("BV_b_hand.png", {.unseen = true, .near = at_work})->position(); };
  play_to(1, BasinStep::Unscrew);
  carry("BV_bfp_wrench_thumb.png", {700, 150});
  driver_.wait(0.4);
  // 500 to the right of its working place, beyond the right edge of the 1024-point screen. The 0.4
  // s before this give it time to slide out.
  EXPECT_EQ(tray(), (Vec2{1390, 125}));
  let_go();
  EXPECT_EQ(tray(), at_work);

  play_to(1, BasinStep::DirtyTop);
  carry("BV_bfp_phase_top_dirty.png", {700, 500});
  driver_.wait(0.4);
  // The same wait as for the wrench, so a tray that was leaving would be out of place by now.
  EXPECT_EQ(tray(), at_work);
  let_go();
  EXPECT_EQ(tray(), at_work);
}

}  // namespace
}  // namespace playthrough
