/*
 * Chains the hanging pot's repair from one awaited touch to the next: a hit handler plays its
 * animation, and what runs after it sets up the next tool and, where needed, moves the shared
 * DropProxy. enter awaits the broken pot, pull_down leads to bin, and bin to the rope ball, whose
 * tap opens KnotPopup. The pop-up hands back through the action given to untie, and tie, hang and
 * fill complete the pot. room_.StepCounter counts first the scraps and later the ropes, so it must
 * be 0 before either count begins.
 */
#include "rooms/terrace/water_pot.h"

#include <array>

namespace terrace {
namespace {

constexpr Vec2 kPotFalls{470.296f, 253.786f};
constexpr Vec2 kBinMouth{899.824f, 180.046f};
// Shared by the mended pot's drop target, the place where it lands and the water in it, so these
// stay in line if it changes.
constexpr Vec2 kHook{477.026f, 447.93f};
constexpr Vec2 kMendedPotWaits{492.136f, 192.94f};
// Where the bowl, pieces_[0], lies. A mended pot that is dropped short is set back here.
constexpr Vec2 kBowl{468.884f, 177.487f};

struct Knot {
  Vec2 hint;
  std::string_view undone;
  Vec2 burst;
};
// Indexed by knot, 0 to 2, in the order of Step::FirstKnot to Step::LastKnot.
constexpr std::array<Knot, 3> kKnots{{{{355.132f, 370.272f}, "026tvqev.png", {392.251495f, 398.337311f}},
                                      {{627, 370.272f}, "033tvqev.png", {591.832336f, 395.26532f}},
                                      {{798, 368.094f}, "042tvqev.png", {862.033997f, 394.349f}}}};

// Each rope is carried to its drop, and lands where it is tied to the bowl; the hand shows the way.
struct RopeEnd {
  Vec2 drop;
  Vec2 hint;
  Vec2 tied;
};
// Indexed by the count of ropes already tied, so the ropes go on in this order whatever the player
// does.
constexpr std::array<RopeEnd, 3> kRopes{
    {{{397.273f, 206.697f}, {450.590515f, 172.032669f}, {332.96f, 161.957f}},
     {{491.274292f, 259.072906f}, {537.331421f, 223.232803f}, {492.345f, 164.753f}},
     {{579.550476f, 217.088806f}, {624.839905f, 168.960678f}, {637.749f, 178.734f}}}};

// The dustbin gulps.
Action gulp() {
  // Six shapes at 0.1 s each make a gulp of 0.6 s. The last must be {1, 1}, or the bin would stay
  // squashed.
  std::vector<Action> shapes;
  for (const Vec2 shape : {Vec2{0.8f, 1}, {1, 0.8f}, {1, 1}, {1.2f, 0.8f}, {0.8f, 1}, {1, 1}}) {
    shapes.push_back(scale_to(shape, 0.1));
  }
  return sequence(std::move(shapes));
}

}  // namespace

KnotPopup::KnotPopup(RoomView& room) : SnappingCloseUp(room, "tranperant_Bg1fitqev.png", {.z = 5}) {
  add_sprite("popuptvqev.png", kScreenCentre);
  KnotPicture = add_sprite("016tvqev.png", {522.894f, 403.064f});
}

void KnotPopup::untie(const Action& done) {
  // Kept in a member because it is needed only after the third tap, long after this call has
  // returned.
  done_ = done;
  flash_open();
  room_.after(0.2, [this] { await_knot(Step::FirstKnot, 0); });
}

// Any tap on the rope counts, from before the pop-up has shown.
void KnotPopup::await_knot(Step step, std::size_t knot) {
  const Seconds hint_delay = knot == 0 ? 0.8 : 1;
  room_.await_touch(
      {.step = step,
       .hint = [this, knot, hint_delay] { room_.hand.HandTapEffect(kKnots[knot].hint, {.delay = hint_delay}); },
       .began =
           [this, knot] {
             // A tap beside the rope changes nothing, so the same knot is still awaited.
             if (!KnotPicture->bounding_box().contains(room_.TouchPoint())) return false;
             // Leaving the awaited step, for the first knot from 32 to 3300, and locking touches
             // keeps a second quick tap from undoing the same knot twice.
             room_.TouchStep = kUndoingKnot[knot];
             room_.TouchLock = 1;
             room_.Tap_Sound();
             undo(knot);
             return false;
           }});
}

void KnotPopup::undo(std::size_t knot) {
  KnotPicture->set_image(kKnots[knot].undone);
  room_.burst.ToolCompleteParticle(kKnots[knot].burst, {.scale = 0.5f, .delay = 1});
  if (knot + 1 < kKnots.size()) {
    // undo is called from inside the touch handler, so the next wait is set up through after() and
    // not directly. Knot 0 leads to step 32 + 0 + 1 = 33, SecondKnot, and knot 1 to 34, LastKnot.
    // This relies on the three steps being consecutive.
    room_.after(
        0, [this, knot] { await_knot(static_cast<Step>(static_cast<int>(Step::FirstKnot) + knot + 1), knot + 1); });
    return;
  }
  flash_shut(1);
  room_.after(1, done_);
}

// Members are initialised in the order the class declares them, so pieces_ has to stay declared
// before mended_pot_, which takes pieces_[0].
WaterPot::WaterPot(RoomView& room, const Commons& commons, Sprite* pot, KnotPopup& knots)
    : Area(room, "bg3tvqev.png", commons, pot),
      knots_(knots),
      hanging_pot_(
          room.add_tool(layer(), {.piece = add_sprite("hanging-water-pot_01tvqev.png", {476.832f, 447.692f})})),
      dustbin_(add_sprite("dustbintvqev.png", {1897.634f, 126.366f})),
      pieces_(add_sprites("pottvqev_%d.png", {kBowl, {302.195f, 177.397f}, {516.08f, 176.791f}, {657.986f, 182.225f}},
                          {.visible = false})),
      rope_pieces_(add_sprites("Rope_01%dtvqev.png", {{327.195f, 177.397f}, {516.08f, 176.791f}, {657.986f, 182.225f}},
                               {.visible = false})),
      rope_ball_(room.add_tool({.thumb = "rope_balltvqev.png", .waits_at = {1849.258f, 95.999f}, .look = {.z = 5}})),
      mended_pot_(room.add_tool({.piece = pieces_[0],
                                 .use = "hanging-water-pot_02tvqev.png",
                                 .home = kMendedPotWaits,
                                 .use_look = {.z = 5}})),
      water_(room.add_sprite("watertvqev.png", kHook, {.z = 5, .opacity = 0})),
      can_(room.add_tool({.piece = commons.can})) {
  // Added after the bin and the pieces, at the bin's own position, as its front part. The two must
  // always move together.
  dustbin_front_ = add_sprite("up_parttvqev.png", {1897.634f, 126.366f});
  // Only pieces 1 to 3 are scraps. Piece 0 is the bowl, which is kept and becomes the mended pot.
  scraps_ = room.add_pieces({pieces_[1], pieces_[2], pieces_[3]});
  for (int k = 0; k < 3; ++k) {
    ropes_.push_back(room.add_tool({.thumb = "ropetvqev.png", .waits_at = {1949.507f, 165.058f}, .look = {.z = 5}}));
  }
  Sprite* drop = commons.DropProxy;

  // The scraps are listed only under goes: they already lie there when the bin comes, and leave
  // with it.
  add_slot(
      Slot::Dustbin,
      {.comes = {dustbin_, dustbin_front_}, .goes = {dustbin_, dustbin_front_, pieces_[1], pieces_[2], pieces_[3]}},
      tipped({}, 2,
             {.step = Step::PotPiece,
              .tools = scraps_,
              .targets = {drop},
              .hint =
                  [this] {
                    room_.hand.OneWayHandMove({664.756042f, 99.328461f}, {921.908203f, 151.552628f});
                  },
              .on_pick =
                  [this](Tool& piece) {
                    // The loop lowers the scraps' thumbs first, so that the piece in hand, at z 3,
                    // is the highest.
                    for (Tool* scrap : scraps_) scrap->thumb->set_z(0);
                    piece.use->set_z(3);
                  },
              .on_hit = [this](Tool& piece) { bin(piece); },
              .retry_hint = no_hint}));

  // The rope ball is tapped, not dragged, so its slot gets its own arrival: slide in, and await
  // the tap once the glide time has passed.
  room.on_come(Slot::RopeBall, [this] {
    room_.hand.HideHand();
    room_.arrows.HideArrow(0);
    const Glide& glide = room_.style.slide.in;
    slide({rope_ball_->thumb}, kFromRight, glide);
    room_.background->run(
        wait(glide.time),
        [this] {
          room_.await_tap({.step = Step::RopeBall,
                           .on = {rope_ball_->thumb},
                           .hint =
                               [this] {
                                 // The position is read when the hint runs, so the hand points at
                                 // where the ball is by then.
                                 room_.hand.HandTapEffect(rope_ball_->position() + Vec2{35, -35});
                               },
                           .then = [this] { open_knots(); },
                           .unlock_delay = kUnlockDelay});
        },
        wait(kUnlockDelay));
  });

  // Slots Rope1 to Rope3 are consecutive, so rope k comes in slot 14 + k. All three await the same
  // Step::Rope, as each comes only after the one before it is tied.
  for (std::size_t k = 0; k < ropes_.size(); ++k) {
    offer_part(static_cast<int>(Slot::Rope1) + static_cast<int>(k),
               tipped({}, 2,
                      {.step = Step::Rope,
                       .tools = {ropes_[k]},
                       .targets = {drop},
                       .hint = hint(ropes_[k], kRopes[k].hint),
                       .on_hit = [this](Tool& rope) { tie(rope); }}));
  }

  offer_tool(Slot::PotCan, tipped({}, 2,
                                  {.step = Step::PotCan,
                                   .tools = {can_},
                                   .targets = {drop},
                                   .hint = hint(can_, {511.556f, 385.769f}),
                                   .on_pick = [](Tool& can) { can.thumb->set_z(6); },
                                   .on_hit = [this](Tool& can) { fill(can); }}));
}

void WaterPot::enter() {
  SnappingCloseUp::enter([this] {
    // The proxy is shared with the other close-ups, so it is placed here before the drag that aims
    // at it is awaited.
    put(commons_.DropProxy, {474.962f, 193.907f}, 2);
    room_.await_drag(tipped({}, 2,
                            {.step = Step::HangingPot,
                             .tools = {hanging_pot_},
                             .targets = {commons_.DropProxy},
                             .hint = hint(hanging_pot_, {538.145f, 113.294f}),
                             .on_hit = [this](Tool& pot) { pull_down(pot); },
                             .unlock_delay = kUnlockDelay}));
  });
}

// The broken pot drops and shatters.
void WaterPot::pull_down(Tool& pot) {
  pot.use->run(leap_to(kPotFalls), hide(), [this] {
    pieces_.set({.visible = true});
    // bin counts up from here.
    room_.StepCounter = 0;
    room_.ToolCome(Slot::Dustbin);
    put(commons_.DropProxy, {899.504f, 179.709f}, 2);
  });
  room_.after(1, sound("button_touch_Wood.mp3"));
  room_.burst.ToolCompleteParticle(kPotFalls, {.scale = 0.5f, .delay = 1});
}

void WaterPot::bin(Tool& piece) {
  ++room_.StepCounter;
  piece.use->set_opacity(kUsed);
  // Worked out now and captured by value: on the third scrap the counter goes to 5 below, long
  // before the piece lands.
  const bool last = room_.StepCounter == 3;
  piece.use->run(spawn(jump_to(kBinMouth, 1, {.height = 100}), scale_to(0.5f, 1)), scale_to(0, 0.01), [this, last] {
    Nodes{dustbin_, dustbin_front_}.run(gulp());
    if (last) return;
    // Awaited again as it lands, and still locked until 1.2 s after the hit.
    room_.await_again(no_hint);
    room_.keep_locked();
  });
  room_.after(1, sound("Pachhu_gayu.mp3"));
  room_.burst.ToolCompleteParticle(kBinMouth, {.scale = 0.5f, .delay = 1});
  if (!last) {
    // The piece lands after about 1.01 s and the lock is lifted at 1.2 s, so the next drag is
    // already awaited by then.
    room_.after(1.2, [this] { room_.lock_for(0); });
    return;
  }
  room_.StepCounter = 5;
  // Waits until the last scrap has landed before the bin leaves, and a second more before the rope
  // ball comes.
  room_.background->run(wait(1.2), room_.out(Slot::Dustbin), wait(1), room_.come(Slot::RopeBall));
}

void WaterPot::open_knots() {
  // The ball's tap is over, so the step is moved on to a value that no touch awaits while the
  // pop-up opens.
  room_.TouchStep = kOpeningKnots;
  rope_ball_->thumb->set_opacity(kUsed);
  rope_ball_->thumb->run(wait(0.4), move_by({1000, 0}, 0.01));
  knots_.untie([this] {
    // Runs a second after the last knot. The counter stands at 5 from bin and must be 0 again, as
    // tie uses it as an index.
    put(commons_.DropProxy, kRopes[0].drop, 2);
    room_.StepCounter = 0;
    room_.ToolCome(Slot::Rope1);
  });
}

// The rope flies to the bowl and is tied on.
void WaterPot::tie(Tool& rope) {
  // Taken before the count goes up, so k runs 0, 1, 2 and picks this rope's entry in kRopes and
  // rope_pieces_.
  const std::size_t k = static_cast<std::size_t>(room_.StepCounter);
  rope.use->set_opacity(kUsed);
  ++room_.StepCounter;
  rope.use->run(leap_to(kRopes[k].tied), hide(), [this, k] {
    // The carried rope hides as it lands and the tied piece appears in its place. Only then do the
    // next rope and its drop target come; after the third there is none.
    rope_pieces_[k]->set_visible(true);
    if (k + 1 == kRopes.size()) return;
    room_.ToolCome(static_cast<int>(Slot::Rope1) + static_cast<int>(k) + 1);
    put(commons_.DropProxy, kRopes[k + 1].drop, 2);
  });
  room_.burst.ToolCompleteParticle(rope_pieces_[k]->position(), {.scale = 0.5f, .delay = 1});
  if (room_.StepCounter < 3) return;

  // Reached only with the third rope. The wait lets it land before the whole pot can be dragged.
  room_.StepCounter = 5;
  room_.background->run(wait(2.2), [this] {
    put(commons_.DropProxy, kHook, 2);
    room_.await_drag(tipped({}, 2,
                            {.step = Step::MendedPot,
                             .tools = {mended_pot_},
                             .targets = {commons_.DropProxy},
                             .hint =
                                 [this] {
                                   // From here on the ropes and the bowl are lifted as one pot.
                                   // The rope pieces are separate sprites that do not follow the
                                   // hand, so picking hides them.
                                   room_.hand.OneWayHandMove({519.676147f, 161.792648f}, {512.767639f, 617.473938f});
                                 },
                             .on_pick = [this] { rope_pieces_.set({.visible = false}); },
                             .on_hit = [this](Tool& pot) { hang(pot); },
                             .on_home =
                                 [this] {
                                   // Undoes the pick after a missed drop. The tool's home,
                                   // kMendedPotWaits, is about 23 by 15 units from kBowl, so the
                                   // bowl is moved back explicitly and the ropes are shown again.
                                   pieces_[0]->set_position(kBowl);
                                   rope_pieces_.set({.visible = true});
                                 }}));
  });
}

// The mended pot goes up on its hook, and the can comes to fill it.
void WaterPot::hang(Tool& pot) {
  // The can is called only once the pot has landed, as filling it needs the pot on the hook.
  pot.use->run(leap_to(kHook), room_.come(Slot::PotCan));
  room_.after(1, sound("button_touch_Wood.mp3"));
  room_.burst.ToolCompleteParticle(kHook, {.scale = 0.5f, .delay = 1});
}

void WaterPot::fill(Tool& can) {
  can.use->run(
      leap_to({807.72f, 671.386f}),
      [this, can = can.thumb] {
        // The water takes 1.5 s to fade in, the same as the wait below, so the stream stops just
        // as the pot is full.
        water_->run(fade_in(1.5));
        can->set_image("water_can_use2tvqev.png");
        commons_.stream->set_visible(true);
        audio::play("BV_pipe_water.mp3");
      },
      wait(1.5),
      [this, can = can.thumb] {
        can->set_image("water_can2tvqev.png");
        commons_.stream->set_visible(false);
      },
      can.go_home({1}), room_.out(Slot::PotCan));
  // The callback swaps the picture of the pot in the room, so the room shows it mended.
  finish(4.5, 6.7, [pot = room_sprite_] { pot->set_image("water-pot_02tvqev.png"); }, {mended_pot_->use, water_});
  room_.burst.ToolCompleteParticle({471.316223f, 448.513458f}, {.scale = 0.5f, .delay = 3});
  room_.burst.ToolCompleteParticle(room_sprite_->position(), {.scale = 0.5f, .delay = 5.5});
}

}  // namespace terrace
