/*
 * Mends a picture frame step by step: the old nail and the broken strip go into the bin, a new
 * strip is seated, two nails are placed and hammered in, and the dust is wiped off. The
 * constructor links the steps, each arrival setting up a drag and each departure calling the next
 * arrival. Nails and hammer both count in the room's StepCounter, so each clears it first. Rings,
 * placed nails and driven nails share one index, that of the seat, whichever nail was dragged
 * there.
 */
#include "rooms/bedroom/photo_frame.h"

#include <utility>

#include "rooms/kit/hints.h"

namespace bedroom {
namespace {

constexpr Look kHidden{.visible = false};
constexpr Vec2 kTrayRest{915, 126};
constexpr Vec2 kNailSpot{687, 548};
constexpr Vec2 kBinSpot{926, 177};
constexpr Vec2 kTraySpot{926, 177};
constexpr std::array kRingPoints{Vec2{642, 560}, Vec2{643, 195}};
// The seat for the ring of the same index; in both pairs it lies 28 further across and 19 further
// up than the ring.
constexpr std::array kNailSeats{Vec2{670, 579}, Vec2{671, 214}};
// The hammer is held by its grip, and strikes with its head.
constexpr Vec2 kHammerHead{0, 140};
// Where the held hammer goes for each seat. For seat 0 that is {651, 391} against a nail at {670,
// 579}: the grip sits well below the nail so that the head meets it.
constexpr std::array kHammerSeats{Vec2{651, 391}, Vec2{651, 25}};
constexpr Vec2 kTowelSpot{930, 98};
constexpr Vec2 kDustSpot{475, 363};

// Starts and ends on the first picture, so the rounds join without a jump and the hammer is left
// at rest.
std::vector<std::string> hammer_blows() {
  return {"hammer_use_1_Varne.png", "hammer_use_2_Varne.png", "hammer_use_3_Varne.png", "hammer_use_1_Varne.png",
          "hammer_use_2_Varne.png", "hammer_use_3_Varne.png", "hammer_use_1_Varne.png"};
}

}  // namespace

PhotoFrame::PhotoFrame(RoomView& room, Sprite* room_frame)
    : Repair(room, "frame_zoom_bg_Varne.png", room_frame, "fix_frame_Varne.png"),
      tray_(layer().add<ToolTray>(ToolTrayOptions{.image = "hand_Varne.png", .rests_at = kTrayRest})),
      frame_(add_sprite("zoom_frame_Varne.png", {496, 379}, kHidden)),
      dust_(add_sprite("dust_Varne.png", {472, 380}, kHidden)),
      shadow_(add_sprite("strip_shadow_Varne.png", {646, 381}, kHidden)),
      bin_(add_sprite("dustbin_Varne.png", {1918, 110})),
      broken_strip_(add_tool({.thumb = "broken_strip_Varne.png", .waits_at = {671, 380}, .look = kHidden})),
      dust_wipe_(room, {.spots = {dust_}, .limit = 10, .gain = 0.4, .clip = {"DT-cotton-rub.mp3", 0.65}}) {
  // Nails, driven nails and placed nails are added in step, seat 0 first and then seat 1. The
  // lists are read by seat index later, so their order must agree.
  const Look nail_look{.z = 1};
  const Look hidden_nail{.z = 1, .visible = false};
  nails_.push_back(add_tool({.thumb = "nail_Varne.png", .waits_at = {1867, 210}, .look = nail_look}));
  driven_.push_back(add_sprite("fix_nail_Varne.png", {644, 558}, hidden_nail));
  placed_.push_back(add_sprite("nail_Varne.png", kNailSeats[0], hidden_nail));
  new_strip_ = add_tool({.thumb = "fix_frame_strip_Varne.png", .waits_at = {1950, 212}, .look = kHidden});
  // The index is this nail's place in seated_, so it has to differ from the first nail's.
  nails_.push_back(add_tool({.thumb = "nail_Varne.png", .waits_at = {1864, 175}, .look = nail_look, .index = 1}));
  driven_.push_back(add_sprite("fix_nail_Varne.png", {646, 195}, hidden_nail));
  placed_.push_back(add_sprite("nail_Varne.png", kNailSeats[1], hidden_nail));
  old_nail_ = add_tool({.thumb = "fix_nail_Varne.png", .waits_at = {645, 558}, .look = kHidden});
  // Made after the bin, the broken strip and the old nail, which drop behind it in bin(). It is
  // also the target for both of them.
  bin_front_ = add_sprite("dustbin_front_part_Varne.png", {1918, 110});
  hammer_ = add_tool({.thumb = "hammer_thumb_Varne.png",
                      .use = "hammer_use_1_Varne.png",
                      .waits_at = {1919, 115},
                      .use_look = {.z = 1, .anchor = Vec2{0.5f, 0.1f}}});
  towel_ = add_tool({.thumb = "towel_Varne.png", .waits_at = {1919, 115}, .look = {.z = 1}});
  // One ring for each seat, parked until bring_nails() or bring_hammer() needs it.
  for (int ring = 0; ring < 2; ++ring) {
    auto* turning = layer().add<HintRing>("Tool_1_round.png", kParkPoint);
    turning->turn();
    rings_.push_back(turning);
  }
  // The target for the new strip, on the very point where the strip then lands.
  strip_seat_ = add_square(room, {646, 381}, 10);
  for (const Sprite* nail : placed_) preload_image(nail->image());

  room.on_come(Come::Dustbin, [this] { bring_dustbin(); });
  room.on_come(Come::BrokenStrip, [this] {
    room_.await_drag({.step = Step::BrokenStrip,
                      .tools = {broken_strip_},
                      .targets = {bin_front_},
                      .hint = move_hint(room_, {716, 391}, kBinSpot),
                      .on_hit =
                          [this](Tool& strip) {
                            // The bin leaves only after the strip. The old nail, binned first,
                            // leads straight to Come::BrokenStrip and keeps the bin in place.
                            bin(strip, {892, 271}, {966, 0}, room_.out(Out::Dustbin));
                          },
                      .retry_hint = move_hint(room_, {716, 391}, kBinSpot, kRetryDelay)});
  });
  room.on_out(Out::Dustbin, [this] { room_.send_away({bin_, bin_front_}, 0, room_.come(Come::NewStrip)); });
  room.on_come(Come::NewStrip, [this] { bring_new_strip(); });
  room.on_come(Come::Nails, [this] { bring_nails(); });
  room.on_out(Out::Nails, [this] { room_.send_away({tray_}, 0, room_.come(Come::Hammer)); });
  room.on_come(Come::Hammer, [this] { bring_hammer(); });
  room.on_out(Out::Hammer, [this] { room_.send_away({hammer_->thumb}, 0, room_.come(Come::Towel)); });
  room.on_come(Come::Towel, [this] { bring_towel(); });
  room.on_out(Out::Frame, [this] {
    room_.send_away({towel_->thumb});
    finish(1, [this] { room_.CompletionCheck(); });
  });
}

void PhotoFrame::bring_dustbin() {
  room_.bring_in({bin_, bin_front_}, 0, [this] {
    room_.await_drag({.step = Step::OldNail,
                      .tools = {old_nail_},
                      .targets = {bin_front_},
                      .hint = move_hint(room_, kNailSpot, kBinSpot, kHintAfterSlide),
                      .on_hit =
                          [this](Tool& nail) {
                            bin(nail, {897, 164}, {975, 31}, room_.come(Come::BrokenStrip));
                          },
                      .retry_hint = move_hint(room_, kNailSpot, kBinSpot, kRetryDelay)});
  });
}

// It drops behind the front of the bin, and out of sight.
void PhotoFrame::bin(Tool& part, Vec2 landing, Vec2 bottom, const Action& then) {
  // The next step is the last action in the part's own sequence, so it starts only when the part
  // has been hidden and parked.
  part.use->run(land(landing), spawn(sound("item_dust.mp3"), move_to(bottom, 0.5)), hide(), place(kParkPoint),
                room_.burst.at(bin_), then);
}

void PhotoFrame::bring_new_strip() {
  shadow_->set_visible(true);
  // Pulses without end to show where the strip belongs; the settled step below has to stop it.
  shadow_->run(forever(fade_to(70, 0.3), fade_to(kOpaque, 0.3)));
  // This thumb was made hidden, unlike the nails and the towel, so it must be shown before it
  // slides in.
  new_strip_->thumb->set_visible(true);
  slide({new_strip_->thumb}, kSlideIn, room_.style.slide.in.silent(), 0, [this] {
    const Vec2 from{986, 188};
    const Vec2 to{684, 362};
    room_.await_drag(
        {.step = Step::NewStrip,
         .tools = {new_strip_},
         .targets = {strip_seat_},
         .hint = move_hint(room_, from, to, kHintAfterSlide),
         .on_hit =
             [this](Tool& strip) {
               // Runs once the strip has landed over the shadow. The pulse is stopped first, then
               // the shadow is hidden and parked.
               const auto settled = [this] {
                 shadow_->stop_actions();
                 shadow_->set({.visible = false});
                 shadow_->set_position(kParkPoint);
               };
               strip.use->run(land({646, 381}), settled, room_.burst.at(strip.use), room_.come(Come::Nails));
             },
         .retry_hint = move_hint(room_, from, to, kHintDelay)});
  });
}

void PhotoFrame::bring_nails() {
  room_.StepCounter = 0;
  seated_ = {};
  tray_->reset();
  for (std::size_t ring = 0; ring < rings_.size(); ++ring) {
    // Hits are marked with kDone, so the rings are set back to kPending to count as open. They
    // stay at kParkPoint until the delay is over, out of reach of an early nail.
    rings_[ring]->set_tag(kPending);
    rings_[ring]->run(wait(kHintDelay), place(kRingPoints[ring]), show());
  }
  room_.bring_in({nails_[0]->thumb, nails_[1]->thumb, tray_}, 0,
                 [this] { await_nail(move_hint(room_, kTraySpot, kNailSpot, kHintAfterSlide)); });
}

// Either nail goes to either ring, and only once the rings show. A nail already in place may be taken on to the other
// ring. The tray steps aside for the last nail that it holds, and comes back if that nail is let go.
void PhotoFrame::await_nail(const std::function<void()>& hint) {
  room_.await_drag({.step = Step::Nails,
                    .tools = nails_,
                    .targets = rings_,
                    .done_tag = kDone,
                    .hint = hint,
                    .on_pick =
                        [this](Tool& nail) {
                          // With nothing placed the tray stays, as it will still hold a nail.
                          // After one is placed, picking the other empties the tray and it steps
                          // aside; picking the seated one again does not.
                          tray_aside_ = room_.StepCounter >= 1 && !seated_[nail.index];
                          if (tray_aside_) tray_->step_aside();
                        },
                    .on_hit = [this](Tool& nail, std::size_t ring) { place_nail(nail, ring); },
                    .on_drop =
                        [this] {
                          // Reading the flag also clears it, so one step aside is answered by at
                          // most one return.
                          if (std::exchange(tray_aside_, false)) tray_->come_back();
                        },
                    .retry_hint = no_hint});
}

void PhotoFrame::place_nail(Tool& nail, std::size_t ring) {
  // Counts landings, not nails: taking the first nail on from one ring to the other makes two and
  // ends the step as well.
  ++room_.StepCounter;
  last_nail_ = &nail;
  rings_[ring]->set({.visible = false});
  rings_[ring]->set_position(kParkPoint);
  seated_[nail.index] = true;
  // After the first landing the nail is released again, so it can be picked for the other ring.
  // After the second, the fixed sprites in placed_ take over from the dragged nails, and from then
  // on an index means a seat.
  const auto next = [this, &nail] {
    if (room_.StepCounter < 2) {
      nail.placed = false;
      room_.await_again(no_hint);
      return;
    }
    placed_.set({.visible = true});
    thumbs(nails_).set({.visible = false});
    room_.ToolOut(Out::Nails);
  };
  nail.use->run(land(kNailSeats[ring]), room_.burst.at(nail.use), next);
}

void PhotoFrame::bring_hammer() {
  room_.StepCounter = 0;
  for (std::size_t ring = 0; ring < rings_.size(); ++ring) {
    // The rings come back for the hammer, this time over the spots where the driven nails will
    // appear.
    rings_[ring]->set_position(driven_[ring]->position());
    rings_[ring]->run(wait(kHintDelay), show());
  }
  room_.bring_in({hammer_->thumb}, 0, [this] {
    // The targets are the placed sprites, so the index passed to drive_nail() is the seat. The tip
    // moves the point that hits from the grip to the head.
    room_.await_drag({.step = Step::Hammer,
                      .tools = {hammer_},
                      .tip = kHammerHead,
                      .targets = placed_,
                      .done_tag = kDone,
                      .hint = move_hint(room_, kTraySpot, kNailSpot, kHintAfterSlide),
                      .on_hit = [this](Tool& hammer, std::size_t nail) { drive_nail(hammer, nail); },
                      .retry_hint = move_hint(room_, kTraySpot, kNailSpot, kRetryDelay)});
  });
}

// Three rounds of blows, and the nail is in.
void PhotoFrame::drive_nail(Tool& hammer, std::size_t nail) {
  ++room_.StepCounter;
  placed_[nail]->set_opacity(250);
  rings_[nail]->set({.visible = false});
  rings_[nail]->set_position(kParkPoint);
  // Both waits are half a second, so the loose nail vanishes just as the driven one shows. Change
  // them together, or there will be a gap or two nails at once.
  placed_[nail]->run(wait(0.5), hide());
  driven_[nail]->run(wait(0.5), show());
  const auto next = [this, &hammer] {
    hammer.use->set_image("hammer_use_1_Varne.png");
    room_.burst.ToolCompleteParticle(last_nail_->thumb->position());
    // The first nail gives a count of 1 and the hammer is awaited again; the second gives 2 and
    // sends it away.
    if (room_.StepCounter <= 1) {
      room_.await_again(no_hint);
    } else {
      room_.ToolOut(Out::Hammer);
    }
  };
  // The hammer is home again before the next step is chosen, so a new drag starts from its resting
  // place.
  hammer.use->run(land(kHammerSeats[nail]), sound("hammer_on_wood.mp3"), repeat(3, animate(hammer_blows(), 0.2)),
                  hammer.go_home(Glide{0.3}), next);
}

void PhotoFrame::bring_towel() {
  room_.bring_in({towel_->thumb}, 0, [this] {
    // The towel has no target to hit. The progress panel comes when it is picked up, and each move
    // is passed to wipe().
    room_.await_drag({.step = Step::Towel,
                      .tools = {towel_},
                      .hint = move_hint(room_, kTowelSpot, kDustSpot, kHintAfterSlide),
                      .on_pick = [this] { room_.progress.ProgressPanel_Come(); },
                      .on_move = [this](Tool& towel) { wipe(towel); },
                      .retry_hint = move_hint(room_, kTowelSpot, kDustSpot, kRetryDelay)});
  });
}

// The dust thins with every rub, and the photo shows clean.
void PhotoFrame::wipe(Tool& towel) {
  // Most moves end here, while the rubbing is still adding up. Once rub() reports it is done, the
  // drag and the panel are closed before the towel goes home and Out::Frame follows.
  if (!dust_wipe_.rub(*towel.use)) return;
  room_.finish_drag();
  room_.progress.ProgressPanel_Go();
  room_.burst.ToolCompleteParticle(dust_->position());
  towel.use->run(towel.go_home(Glide{0.2}), room_.out(Out::Frame));
}

}  // namespace bedroom
