/*
 * Lets the player choose a look for the pot or the sheet from a panel of five, try several, and
 * confirm one with the tick. Both sets share one backing and the same slots, and raised_ tells
 * which of them is up. A tap on a free design changes the object and arms the tick, while a tap on
 * a badged one asks for a video instead. press_done is called from the room's touch handling,
 * lowers the panel and starts the completion check.
 */
#include "rooms/bedroom/design_panels.h"

#include "ads/reward_listener.h"
#include "rooms/bedroom/repair.h"

namespace bedroom {
namespace {

constexpr int kDesigns = 5;
// The panels wait this far below the screen.
constexpr Vec2 kLowered{0, -1000};
constexpr std::array kSlots{445.777f, 547.121f, 652.688f, 756.143f, 857.487f};
constexpr float kSlotsY = 62.889f;
// On the object: a design applied, and one confirmed.
constexpr int kTried = kUsed;
constexpr int kConfirmed = 253;

// The number of the panel is part of the stored key, so renumbering Panel would give saved unlocks
// to the wrong set.
std::string unlock_key(Panel panel) { return numbered("Selvanoor_Attire%d", static_cast<int>(panel)); }

Action design_squash() { return sequence(wait(0.1), squash_pulse()); }

}  // namespace

DesignPanels::DesignPanels(RoomView& room, Sprite* pot, Sprite* sheet, std::function<void(Panel)> offer_video)
    : room_(room),
      offer_video_(std::move(offer_video)),
      backing_(room.add_sprite("flower_thumb_penal_Varne.png", Vec2{650.445f, 65.555f} + kLowered)),
      pots_{Panel::Pots, Step::PotDesign, pot, "flower_pot%d_Varne.png", {}, {}},
      sheets_{Panel::Sheets, Step::SheetDesign, sheet, "bedsheet%d_Varne.png", {}, {}} {
  // Thumb 0 stands for design 1, so the order here must follow the numbers of the object's
  // pictures, not those in the thumbs' own names.
  const std::array<std::string, kDesigns> pot_thumbs{
      "thumb_0004_flower_pot_thumb1_Varne.png", "thumb_0003_flower_pot_thumb2_Varne.png",
      "thumb_0002_flower_pot_thumb3_Varne.png", "thumb_0001_flower_pot_thumb4_Varne.png",
      "thumb_0000_flower_pot_thumb5_Varne.png"};
  const std::array<std::string, kDesigns> sheet_thumbs{
      "thumb_0004_bedsheet_thumb1_Varne.png", "thumb_0003_bedsheet_thumb2_Varne.png",
      "thumb_0002_bedsheet_thumb3_Varne.png", "thumb_0001_bedsheet_thumb4_Varne.png",
      "thumb_0000_bedsheet_thumb5_Varne.png"};
  for (int design = 0; design < kDesigns; ++design) {
    // Built 1000 below its place, at y -937.111, and raised by -kLowered to exactly 62.889.
    const Vec2 slot = Vec2{kSlots[design], kSlotsY} + kLowered;
    for (Designs* set : {&pots_, &sheets_}) {
      Sprite* thumb = room.add_sprite((set == &pots_ ? pot_thumbs : sheet_thumbs)[design], slot);
      set->thumbs.push_back(thumb);
      // The badge is a child of the thumb and slides with it. It is also the lock itself: tap
      // looks only at whether it is visible.
      set->badges.push_back(
          thumb->add_sprite("watch_ad_btn_Varne.png", {thumb->size().width / 2 + 10, 20}, {.scale = 0.7f}));
    }
  }
  done_ = room.add_sprite("done_btn.png", {362.732f, 128.437f}, {.scale = 0});

  // The first design is always free. Before any video has loaded, so are all the others.
  for (Designs* set : {&pots_, &sheets_}) {
    set->badges[0]->set_visible(false);
    if (!LockManage || engine::store::get_bool(unlock_key(set->panel))) set->badges.set({.visible = false});
    for (int design = 1; design <= kDesigns; ++design) preload_image(numbered(set->image, design));
  }

  room.on_come(Come::PotDesigns, [this] { raise(pots_); });
  room.on_come(Come::SheetDesigns, [this] { raise(sheets_); });
}

void DesignPanels::raise(Designs& designs) {
  // Remembered for press_done, which is not told which set is up. The reference stays good because
  // both sets are members.
  raised_ = &designs;
  Nodes panel(designs.thumbs);
  panel.push_back(backing_);
  slide(panel, -kLowered, room_.style.slide.in, 0, [this, &designs] {
    room_.await_tap({.step = designs.step, .on = designs.thumbs, .then = [this, &designs](std::size_t design) {
                       tap(designs, design);
                     }});
  });
}

void DesignPanels::tap(Designs& designs, std::size_t design) {
  if (designs.badges[design]->visible()) {
    // The panel waits on while the video is offered.
    room_.await_again(no_hint);
    offer_video_(designs.panel);
    return;
  }
  // Slots count from 0 and pictures from 1, so slot 2 gives "flower_pot3_Varne.png".
  apply(designs, static_cast<int>(design) + 1);
}

// It squashes into its new look, and the tick comes.
void DesignPanels::apply(Designs& designs, int design) {
  // The sheet is hidden until its first design is tried.
  designs.object->set_visible(true);
  designs.object->set_image(numbered(designs.image, design));
  const auto tried = [this, &designs] {
    designs.object->set_opacity(kTried);
    done_armed_ = true;
    done_->run(scale_to(1, 0.3, Ease::BackOut));
    room_.burst.ToolCompleteParticle(designs.object->position());
  };
  // One second after the tick is called the step is awaited again, so another design can be tried
  // before confirming.
  designs.object->run(design_squash(), tried, wait(1), room_.again());
}

bool DesignPanels::press_done() {
  // The tick counts only when armed and at exactly full size, so touches while it grows are
  // refused. Clearing raised_ and done_armed_ below makes a second press fail too.
  if (!done_armed_ || done_->scale() != Vec2{1, 1} || !room_.touches(*done_) || raised_ == nullptr) return false;
  Designs& designs = *raised_;
  raised_ = nullptr;
  done_armed_ = false;
  room_.TouchStep = static_cast<int>(Step::Intro);
  room_.TouchLock = 1;

  // A design still squashing stops where it is: its tick would come back, and its step be awaited again.
  designs.object->stop_actions();
  // A squash cut short may leave the object out of shape.
  designs.object->set_scale(1);
  done_->stop_actions();
  done_->run(spawn(sound("close_popup.mp3"), scale_to(0, 0.3, Ease::BackIn)));
  Nodes panel(designs.thumbs);
  panel.push_back(backing_);
  slide(panel, kLowered, room_.style.slide.out);

  // Set after the actions are stopped, since a pending tried would put kTried back over it.
  designs.object->set_opacity(kConfirmed);
  // The check waits until the panel has slid away, and 0.4 seconds more.
  room_.CompletionCheck(0, kSlideTime + 0.4);
  return true;
}

void DesignPanels::unlock(Panel panel) {
  // The unlock is stored for later visits, when the constructor reads it. Hiding the badges makes
  // it count at once, even for a panel that is already up.
  engine::store::set_bool(unlock_key(panel), true);
  designs(panel).badges.set({.visible = false});
}

}  // namespace bedroom
