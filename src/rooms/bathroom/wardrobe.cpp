/*
 * Puts three shelves and then seven things into their outlines, and afterwards has the handle
 * tapped straight and its screw driven in. Shelves and things share one paired drag, await_pieces,
 * whose hits are counted until the last one starts the next stage. Pieces are kept from last to
 * first, so outlines must be reversed in the same way wherever the two meet. The handle's tap
 * calls the screwdriver in, and its arrival starts the final drag.
 */
#include "rooms/bathroom/wardrobe.h"

#include <algorithm>

namespace bathroom {
namespace {

// From the last one to the first, as they are picked.
template <class List>
List top_down(List items) {
  // The list is taken by value, so the caller's own list keeps its order.
  std::ranges::reverse(items);
  return items;
}

// The picture of the piece that belongs in an outline: "BV_dfp_strip_2_shadow.png" takes "BV_dfp_strip_2.png".
std::string filled(const Node& outline) {
  std::string image = dynamic_cast<const Sprite&>(outline).image();
  // Seven is the length of "_shadow". In a name without it find gives npos and erase throws
  // std::out_of_range, so an outline can be passed only while it still shows its shadow.
  image.erase(image.find("_shadow"), 7);
  return image;
}

// The pieces, by how many are left, fit the outline of their own number.
Node& outline_of(const Tool& piece, const Nodes& outlines) { return *outlines[piece.index]; }

}  // namespace

Wardrobe::Wardrobe(RoomView& room, Shared& shared, Overlay overlay)
    : Repair(room, shared, 3, "BV_dfp_waredrobe_bg.png", std::move(overlay)) {
  add_tray();
  // It hangs crooked at 30 degrees, anchored near its left end, so that await_handle can swing it
  // level about that point.
  handle_ = add_sprite("BV_dfp_handle_1_with_screw.png", {405, 175}, {.rotation = 30, .anchor = Vec2{0.15f, 0.5f}});
  dot_ = add_sprite("BV_dfp_handle_dote.png", {493, 175}, {.visible = false});
  screw_ = add_sprite("BV_dfp_screw_ani_1.png", {493, -333}, {.visible = false});
  strip_outlines_ = add_sprites("BV_dfp_strip_%d_shadow.png", {{452, 400}, {452, 525}, {452, 650}});
  const Sprites strips = add_sprites("BV_dfp_strip_%d.png", {{452, 275}, {452, 290}, {452, 305}});
  // The last strip, the first to be picked, shrinks and grows for ever until on_pick stops it.
  strips.back()->run(forever(scale_to(0.9f, 1), scale_to(1, 1)));
  // These stay hidden until the third shelf is in place.
  object_outlines_ = add_sprites("BV_dfp_object_%d_shadow.png",
                                 {{370, 545}, {386, 426}, {425, 280}, {543, 669}, {572, 435}, {560, 554}, {352, 671}},
                                 {.visible = false});
  const Sprites objects = add_sprites("BV_dfp_object_%d.png",
                                      {{419, 94}, {684, 37}, {803, 95}, {903, 33}, {526, 57}, {605, 93}, {289, 52}});
  // The piece for strip 3 comes first here, and top_down(strip_outlines_) puts outline 3 first as
  // well. Reversing only one of the two would pair strip 3 with outline 1.
  strips_ = room.add_pieces(top_down(strips));
  objects_ = room.add_pieces(top_down(objects));
  screwdriver_ = room.add_tool(layer(), {.thumb = "BV_dfp_scre_driver_thumb.png",
                                         .use = "BV_dfp_scre_driver_use.png",
                                         .waits_at = {1338, 178},
                                         .look = {.visible = false}});
  // Frame 1 is left out because screw_ already shows it.
  for (const std::string& frame : frames("BV_dfp_screw_ani_%d.png", 2, 5)) preload_image(frame);

  on_come(Come::Screwdriver, {tray_, screwdriver_->thumb}, [this] { await_screwdriver(); });
  on_out(Come::Screwdriver, {tray_, screwdriver_->thumb});
}

// Nothing comes: the shelves lie in the wardrobe already.
void Wardrobe::begin() {
  const auto hint = [this] {
    if (const Tool* strip = first_unplaced(strips_)) {
      move_hint(hand_on(strip->thumb), hand_on(&outline_of(*strip, top_down(strip_outlines_))));
    }
  };
  await_pieces(WardrobeStep::Shelves, strips_, top_down(strip_outlines_), hint,
               [this](Tool& strip, Node& outline) { shelve(strip, outline); });
}

// Both lists must run in the same order, since a piece's index also picks its outline. The hit
// callback keeps its own copies of outlines and on_hit: callers pass temporaries, which are gone
// by the time a piece is dropped.
void Wardrobe::await_pieces(WardrobeStep step, const Tools& pieces, const Nodes& outlines,
                            const std::function<void()>& hint, const std::function<void(Tool&, Node&)>& on_hit) {
  room_.await_drag(
      {.step = step,
       .tools = pieces,
       .targets = outlines,
       .paired = true,
       .hint = hint,
       .on_pick =
           [](Tool& piece) {
             // The top shelf may be in the middle of its pulse. Without the stop and the reset it
             // would go on changing size in the hand, or keep a size between 0.9 and 1.
             piece.use->stop_actions();
             piece.use->set_scale(1);
             lift(piece);
           },
       .on_hit = [on_hit, outlines](Tool& piece, std::size_t outline) { on_hit(piece, *outlines[outline]); },
       .on_drop = [this](Tool& piece) { lower(piece); }});
}

// The shelf hops onto its outline, which becomes the shelf.
void Wardrobe::shelve(Tool& strip, Node& outline) {
  strip.use->set_opacity(kUsed);
  strip.use->run(jump_to(outline.position(), 0.5, {.height = 50}), hide());
  // The name is worked out now, while the outline still shows its shadow. The picture changes at
  // 0.5 seconds, just as the hop ends and the flying piece hides.
  outline.run(wait(0.5), change_image(filled(outline)));
  if (++StripCount < 3) {
    room_.after(0.6, room_.again());
    return;
  }
  // The hand shows the first thing that is left, though the last is picked first where they overlap.
  const auto hint = [this] {
    // objects_ runs from 7 to 1, so reversing it again gives 1 to 7. The outlines are still passed
    // reversed, because a thing's index does not change with the order of the search.
    if (const Tool* thing = first_unplaced(top_down(objects_))) {
      move_hint(hand_on(thing->thumb), hand_on(&outline_of(*thing, top_down(object_outlines_))));
    }
  };
  // The sequence outlives this call, so hint is captured by value.
  room_.run(
      wait(0.6), room_.burst.at(strip_outlines_[1]), [this] { object_outlines_.set({.visible = true}); }, wait(0.8),
      [this, hint] {
        await_pieces(WardrobeStep::Toiletries, objects_, top_down(object_outlines_), hint,
                     [this](Tool& thing, Node& outline) { place(thing, outline); });
      });
}

void Wardrobe::place(Tool& thing, Node& outline) {
  thing.use->set_opacity(kUsed);
  thing.use->run(jump_to(outline.position(), 0.5, {.height = 50}), hide());
  outline.run(wait(0.5), change_image(filled(outline)), slow_squash());
  if (++ObjectCount < 7) {
    room_.after(0.6, room_.again());
    return;
  }
  room_.run(wait(0.6), room_.burst.at({465, 425}), wait(0.8), [this] { await_handle(); });
}

// Straightened, the handle shows the hole of its second screw, and the screw jumps up into it.
void Wardrobe::await_handle() {
  const auto straighten = [this] {
    handle_->run(rotate_to(0, 0.2));
    dot_->run(wait(0.2), show());
    // From y -333 the screw rises 500 to 167, close to the hole at 175. It waits out the 0.2
    // seconds in which the handle turns.
    screw_->run(
        wait(0.2), show(), [this] { room_.Intersects_Sound(); }, jump_by({0, 500}, 0.5, {.height = 10}));
    room_.after(0.1, come(Come::Screwdriver));
  };
  room_.await_tap(
      {.step = WardrobeStep::Handle, .on = {handle_}, .hint = [this] { tap_hint(handle_); }, .then = straighten});
}

void Wardrobe::await_screwdriver() {
  room_.await_drag({.step = WardrobeStep::Screw,
                    .tools = {screwdriver_},
                    .tray = tray_,
                    .targets = {screw_},
                    .hint = [this] { move_hint(kByTheTray, hand_on(screw_)); },
                    .on_hit = [this] { drive_screw(); },
                    .hint_delay = kSettle,
                    .unlock_delay = kSettle});
}

void Wardrobe::drive_screw() {
  screw_->run(
      wait(0.5), [this] { room_.work_sound.play("ScrewFitting.mp3"); },
      animate(frames("BV_dfp_screw_ani_%d.png", 1, 5), 0.2), room_.work_sound.stopping());
  // The turns add up to 0 degrees, and the last one is a pause that fills the twist to 1 second,
  // as long as the move it runs beside.
  const Action twist =
      sequence(rotate_by(-1, 0.2), rotate_by(1, 0.2), rotate_by(-1, 0.2), rotate_by(1, 0.2), rotate_by(0, 0.2));
  screwdriver_->use->run(jump_to({492, 72}, 0.5, {.height = 100}), spawn(move_by({0, 30}, 1), twist),
                         return_home(*screwdriver_));
  // The hop takes 0.5 seconds and the twist 1, so the driver heads home at 1.5 and the burst comes
  // 0.6 later.
  room_.run(wait(2.1), room_.burst.at(screw_), out(Come::Screwdriver), wait(1.1), [this] { popup_close_method(); });
}

}  // namespace bathroom
