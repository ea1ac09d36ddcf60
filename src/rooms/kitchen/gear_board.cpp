/*
 * Opens a board of gear outlines over the chimney, slides in a strip of gears from below, and
 * waits for one drag at a time until no gear is left. Come::Gears starts it and Out::Gears clears
 * it away, which leads to Come::CapBack. A gear and its outline share an index, so both lists must
 * keep the same order.
 */
#include "rooms/kitchen/gear_board.h"

namespace kitchen {
namespace {

// Lifts the strip from y = -422 to y = 78, and the negated value takes it back.
constexpr Vec2 kPanelTravel{0, 500};

}  // namespace

GearBoard::GearBoard(RoomView& room, const Sprites& lamps) : PopUp(room, "FKM_popupGear.png", {512, 434}) {
  outlines_ =
      board_.add_sprites("FKM_gear_%d_shadow.png", {{289, 534}, {719, 576}, {272, 288}, {469, 414}, {766, 281}});
  Sprite* strip = room.add_sprite("FKM_panelGear.png", {512, -422});
  gears_ =
      room.add_pieces(add_sprites(room, "FKM_gear_thumb_%d.png",
                                  {{312, -422}, {412, -422}, {512, -422}, {612, -422}, {712, -422}}, {.scale = 0.75f}),
                      "FKM_gear_%d_use.png");
  panel_ = thumbs(gears_);
  panel_.push_back(strip);

  room.on_come(Come::Gears, [this, lamps](Seconds delay) {
    open(delay, [lamps] {
      lamps[0]->set_image("FKM_LightON_1.png");
      lamps[1]->set_image("FKM_LightON_2.png");
    });
    slide(panel_, kPanelTravel, room_.style.slide.in, delay + 0.5, [this] { await_gear(); });
  });
  // The strip gets one second to slide off, the length of slide.out in the room's style, before
  // the board closes.
  room.on_out(Out::Gears, [this](Seconds delay) {
    slide(panel_, -kPanelTravel, room_.style.slide.out, delay);
    close(delay + 1, room_.come(Come::CapBack));
  });
}

void GearBoard::await_gear() {
  const auto hint = [this] {
    // Relies on a gear being left, which holds because fit raises Out::Gears instead of waiting
    // again after the last one.
    const Tool& gear = *first_unplaced(gears_);
    HandMethod(room_, gear.position(), outlines_[gear.index]->position() + Vec2{-10, 0});
  };
  room_.await_drag(
      {.step = Step::Gears,
       .tools = gears_,
       .targets = outlines_,
       .paired = true,
       .hint = hint,
       .on_pick = [this](Tool& gear) { room_.arrows.ArrowIndication(0, outlines_[gear.index]->position()); },
       .on_hit = [this](Tool& gear) { fit(gear); }});
}

// The outline becomes the gear, and wobbles before the next can be taken.
void GearBoard::fit(Tool& gear) {
  Sprite* outline = outlines_[gear.index];
  const auto swap = [outline, &gear] {
    outline->set_image(gear.use->image());
    outline->run(squash_pulse());
  };
  room_.arrows.HideAllArrow();
  // Whether a gear is left is settled while this sequence is built, not when it has played.
  gear.use->run(hop_to(outline->position()), swap, room_.burst.at(outline), hide(), wait(0.6),
                again_or_out(room_, first_unplaced(gears_) != nullptr, Out::Gears));
}

}  // namespace kitchen
