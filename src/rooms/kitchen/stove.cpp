/*
 * Strings the stove's stages together and leaves the screws, the wires and the plug to its
 * members. Control goes from Come to Out and on to the next Come: screws out, cover off, wires,
 * cover back, screws in, and then Come::Plug. The members share the room's TipMarker, whose scale
 * is switched between the stages.
 */
#include "rooms/kitchen/stove.h"

namespace kitchen {
namespace {

constexpr Vec2 kCoverHome{470, 310};

ScrewedCoverOptions cover_options() {
  return {.cover = "FKM_cable_up_part.png",
          .unscrewed_cover = "FKM_cable_up_part_2.png",
          .at = kCoverHome,
          .tight_screw = "FKM_nail_close_Pin.png",
          .loose_screw = "FKM_nail_open_Pin.png",
          .spinning_head = "FKM_PinScrew.png",
          .tight_points = {{602, 343}, {602, 237}},
          .loose_points = {{599, 345}, {607, 244}},
          .head = {-22, 5},
          .driver = {-20, -90},
          .fingertip = {-20, 10},
          .arrow = {-20, 0}};
}

// Takes the position as the middle. A node of 200 by 100 at {153, 153} gives a box from {53, 103},
// even while it is drawn at 0.8.
Rect unscaled_box(const Node& node) {
  const auto [width, height] = node.size();
  return {node.position().x - width / 2, node.position().y - height / 2, width, height};
}

}  // namespace

// The base is complete before the members are built, so they can already add their sprites to it.
Stove::Stove(RoomView& room, Furniture furniture)
    : Repair(room, "FKM_stove_bg.png", std::move(furniture)),
      wiring_(room, *this),
      cover_(room, *this, cover_options()),
      plug_board_(room) {
  room.on_come(Come::Stove, [this](Seconds delay) {
    zoom_in(delay);
    cover_.unscrew(Step::PinsOut, delay + 0.5, Out::PinsOut);
  });
  room.on_out(Out::PinsOut, [this](Seconds delay) {
    // The cover and its screws must be one piece before CoverOff lets it be dragged.
    cover_.loosen();
    cover_.send_driver_away(delay, room_.come(Come::CoverOff));
  });
  room.on_come(Come::CoverOff, [this] { take_cover_off(); });
  room.on_come(Come::Wires, [this] {
    // This scale lasts through CoverBack too, where the marker's box decides whether the cover is
    // near enough; PinsIn changes it again.
    room_.TipMarker->set_scale(1);
    wiring_.await_strokes();
  });
  room.on_come(Come::CoverBack, [this] { put_cover_back(); });
  room.on_come(Come::PinsIn, [this](Seconds delay) {
    room_.TipMarker->set_scale(kMarkerScale);
    cover_.screw_in(Step::PinsIn, delay, Out::PinsIn);
  });
  room.on_out(Out::PinsIn, [this](Seconds delay) { cover_.send_driver_away(delay, room_.come(Come::Plug)); });
  room.on_out(Out::Stove, [this](Seconds delay) { zoom_out(delay); });
}

void Stove::take_cover_off() {
  const auto set_down = [this](Tool& cover) {
    cover.use->run(spawn(hop_to({153, 153}), scale_to(0.8f, 0.5)), room_.burst.at(cover.use), wait(1),
                   room_.come(Come::Wires));
  };
  room_.await_carry({94, 121}, {.step = Step::CoverOff, .tools = {cover_.piece()}, .lift = kLift, .on_hit = set_down});
}

// The cover is still shrunk, but reaches as far as it will at its full size.
void Stove::put_cover_back() {
  // Tested on each move, not on a hit, so it has to end the drag itself; otherwise further moves
  // could start the fit again.
  const auto fit_if_near = [this](Tool& cover) {
    if (!unscaled_box(*cover.use).intersects(room_.TipMarker->bounding_box())) return;
    room_.finish_drag();
    room_.Intersects_Sound();
    cover.use->run(spawn(hop_to(kCoverHome), scale_to(1, 0.5)), room_.burst.at(kCoverHome), squash_pulse(),
                   room_.come(Come::PinsIn, 0.2));
  };
  room_.await_carry({467, 313},
                    {.step = Step::CoverBack, .tools = {cover_.piece()}, .lift = kLift, .on_move = fit_if_near});
}

}  // namespace kitchen
