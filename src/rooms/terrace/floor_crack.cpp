/*
 * Plays the floor crack as four tools in a fixed order: cutter, patch, torch and hammer. The
 * constructor sets up a drag for each tool, and enter() calls in the first. After that each
 * handler sends its own tool off and brings the next, until the last nail calls finish().
 * StepCounter counts the cuts and later the nails, and is set to 0 before each of the two counts.
 * The opacity of the seams carries the state from cutting to welding.
 */
#include "rooms/terrace/floor_crack.h"

namespace terrace {
namespace {

// Where the patch comes to lie. The unseen target that catches it sits at kPatchDrop, and the hand
// points to kPatchHint, so the three can be tuned apart.
constexpr Vec2 kPatchPlace{438.56f, 452.239f};
constexpr Vec2 kPatchDrop{424.596f, 454.024f};
constexpr Vec2 kPatchHint{479.432f, 413.144f};
// The cutter's blade is this far from its middle.
constexpr Vec2 kBlade{-132.269f, 42.991f};
// And the hammer's head.
constexpr float kHammerHead = 88.796f;

}  // namespace

FloorCrack::FloorCrack(RoomView& room, const Commons& commons, Sprite* crack)
    : Area(room, "bg2tvqev.png", commons, crack),
      nails_(add_sprites("01tvqev_%d.png", {{180.185f, 453.799f}, {300.664f, 453.799f}, {695.012f, 453.799f}})),
      marks_(add_sprites("015tvqev_%d.png", {{444.46f, 538.145f}, {424.851f, 368.204f}})),
      cutter_(room.add_tool({.thumb = "Road_cutter_01tvqev.png", .waits_at = {1882.955f, 101.426f}, .look = {.z = 5}})),
      patch_(room.add_tool(
          {.thumb = "031tvqev.png", .waits_at = {1886.376f, 151.918f}, .look = {.z = 5, .rotation = 40}})),
      // A seam is 0 while its edge is still ragged, 1 once cut, and 255 welded. They lie over the patch.
      seams_(::add_sprites(room, "05tvqev.png", {{439.702f, 604.672f}, {437.166f, 302.432f}}, {.z = 5, .opacity = 0})),
      torch_(room, {1896.344f, 182.345f}, {.z = 5, .rotation = 60}, Vec2{9.209963f, 579.585876f}),
      hammer_(room.add_tool({.thumb = "hammertvqev.png",
                             .held_image = "hammer_use_1fitqev.png",
                             .waits_at = {1937.015f, 187.917f},
                             .look = {.z = 5}})) {
  ToolTray* tray = commons.RightTray;

  // The tip has to hit a ragged edge, but the arrows stand over the seams. Both lists name the
  // upper one first, so one index finds the edge, its seam and its arrow.
  offer_tool(Slot::Cutter, tipped({-80, 50}, 2,
                                  {.step = Step::Cutter,
                                   .tools = {cutter_},
                                   .targets = marks_,
                                   .done_tag = kDone,
                                   .hint = hint(cutter_, {475.921936f, 566.273743f}, seams_),
                                   .on_hit = [this](Tool& cutter, std::size_t mark) { cut(cutter, mark); },
                                   .retry_hint = no_hint}));

  // The patch waits tilted by 40 and is held straight. A patch that goes home is tilted again.
  offer_part(Slot::Patch, tipped({}, 2,
                                 {.step = Step::Patch,
                                  .tools = {patch_},
                                  .tray = tray,
                                  .targets = {commons.DropProxy},
                                  .hint = hint(patch_, kPatchHint),
                                  .on_pick = [](Tool& patch) { patch.use->set_rotation(0); },
                                  .on_hit = [this](Tool& patch) { lay_patch(patch); },
                                  .on_home = [](Tool& patch) { patch.use->set_rotation(40); }}));

  // The opacity of a seam is its progress. From 1 to 245 in steps of 1 is 244 steps, and two seams
  // at 0.2 a step give 97.6, just past the 97 that ends the welding. A change to one of these
  // numbers has to keep that sum above done_at.
  OpacityRubOptions weld{.spots = seams_,
                         .change = 1,
                         .limit = 245,
                         .gain = 0.2,
                         .done_at = 97,
                         .on_cleared = [this](Node& seam, std::size_t k) {
                           room_.arrows.HideArrow(k);
                           room_.burst.ToolCompleteParticle(seam.position(), {.scale = 0.25f});
                         }};
  Drag welding = torch_.welding(
      {.step = Step::Welder, .tray = tray, .on_hit = [this](Tool& torch) { welded(torch); }, .retry_hint = no_hint});
  // The hint needs the torch's tool, which is found in the drag that welding() returns, so it is
  // filled in afterwards and before the drag is wrapped.
  welding.hint = hint(welding.tools.front(), kPatchHint, seams_);
  offer_tool(Slot::Welder, rubbing(weld, tipped({-120, 160}, 3, welding)));

  offer_tool(Slot::Hammer, tipped({0, 50}, 2,
                                  {.step = Step::Hammer,
                                   .tools = {hammer_},
                                   .tray = tray,
                                   .targets = nails_,
                                   .done_tag = kDone,
                                   .hint = hint(hammer_, {751.402f, 408.941f}, nails_),
                                   .on_hit = [this](Tool& hammer, std::size_t nail) { drive(hammer, nail); },
                                   .retry_hint = no_hint}));
}

void FloorCrack::enter() {
  SnappingCloseUp::enter([this] {
    room_.StepCounter = 0;
    room_.ToolCome(Slot::Cutter);
  });
}

// The cutter hops onto the seam and saws along it, and the ragged edge spins away.
void FloorCrack::cut(Tool& cutter, std::size_t mark) {
  ++room_.StepCounter;
  // Marks the seam as cut while leaving it all but unseen, and gives the welding its starting
  // value.
  seams_[mark]->set_opacity(1);
  room_.arrows.HideArrow(mark);
  const Vec2 seam = seams_[mark]->position();
  Sprite* edge = marks_[mark];
  // Taking the blade's offset off the seam brings the blade, and not the middle of the cutter,
  // onto it. For the upper seam at (439.7, 604.7) the cutter leaps to about (572.0, 561.7).
  cutter.use->run(
      leap_to(seam - kBlade), sound("Electril_Cutter.mp3"),
      spawn(animate({"Road_cutter_01tvqev.png", "Road_cutter_02tvqev.png", "Road_cutter_01tvqev.png",
                     "Road_cutter_02tvqev.png"},
                    0.25),
            move_by({-50, 0}, 1)),
      [edge] {
        edge->run(sound("MacroTool_Come.mp3"), spawn(rotate_by(-360, 1), jump_by({-50, -1000}, 1, {.height = 50})));
      },
      cutter.go_home({1}));
  room_.burst.ToolCompleteParticle(seam, {.scale = 0.5f, .delay = 2});

  // After the first cut the same tool is awaited again. The second cut goes on to the patch.
  if (room_.StepCounter < 2) {
    room_.background->run(wait(2.5), [this] {
      room_.await_again(no_hint);
      room_.lock_for(0.2);
    });
    return;
  }
  room_.StepCounter = 5;
  clear_arrows(2);
  room_.background->run(wait(2.8), room_.out(Slot::Cutter), wait(1), [this] {
    room_.ToolCome(Slot::Patch);
    // The shared drop target is brought here only now, as the patch comes in.
    put(commons_.DropProxy, kPatchDrop, 3);
  });
}

void FloorCrack::lay_patch(Tool& patch) {
  patch.use->run(leap_to(kPatchPlace), hand_over(Slot::Patch, Slot::Welder));
  room_.burst.ToolCompleteParticle(kPatchPlace, {.scale = 0.5f, .delay = 1});
}

void FloorCrack::welded(Tool& torch) {
  clear_arrows(2);
  torch_.put_out();
  room_.burst.ToolCompleteParticle(kPatchPlace, {.delay = 0.5});
  // The counter still holds the 5 that cut() left. It must be 0 before the hammer comes, or the
  // count in drive() would never equal 3.
  torch.use->run(
      hand_back(torch, commons_.RightTray), [this] { room_.StepCounter = 0; }, hand_over(Slot::Welder, Slot::Hammer));
}

// Three blows drive the nail flush, and the hammer goes home.
void FloorCrack::drive(Tool& hammer, std::size_t nail) {
  ++room_.StepCounter;
  Sprite* head = nails_[nail];
  head->set_opacity(kUsed);
  room_.arrows.HideArrow(nail);
  // Worked out now, because StepCounter is overwritten with 5 further down while the hammer's
  // actions are still to run.
  const bool last = room_.StepCounter == 3;
  const Action again = [this] {
    room_.await_again(no_hint);
    room_.lock_for(0.2);
  };
  // The hammer's head is 88.8 above its middle, so the hammer stops that far below the nail: for a
  // nail at y 453.8 it goes to about 365.0. The nail's picture changes after the blows.
  hammer.use->run(
      leap_to(head->position() - Vec2{0, kHammerHead}), hammer_blows("Hammer_Metal_qev.mp3"),
      [head] { head->set_image("011tvqev.png"); }, hand_back(hammer, commons_.RightTray), last ? Action() : again);
  room_.burst.ToolCompleteParticle(head->position(), {.scale = 0.5f, .delay = 4.2});
  if (!last) return;

  room_.StepCounter = 5;
  clear_arrows(3);
  room_.background->run(wait(5.2), room_.out(Slot::Hammer));
  // The patch and the seams were added to the room and not to the close-up's own layer, so they
  // are named here to be moved away with it, at 6.2 + 0.4 = 6.6 seconds.
  finish(6.2, 7.4, [crack = room_sprite_] { crack->set_image("fittvqev.png"); }, {patch_->use, seams_[0], seams_[1]});
  // Asked for after the closing, whose wait ends at the same moment, so that its praise is heard.
  room_.burst.ToolCompleteParticle(room_sprite_->position(), {.scale = 0.5f, .delay = 7.2});
}

}  // namespace terrace
