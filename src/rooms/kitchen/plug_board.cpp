/*
 * Opens a board over the stove's close-up, waits for the plug to be carried to the socket, then
 * lights the battery cells one by one. Come::Plug leads to Come::Batteries and Out::Plug, and
 * closing the board raises Out::Stove.
 */
#include "rooms/kitchen/plug_board.h"

namespace kitchen {
namespace {

constexpr Vec2 kSocket{636, 413};

}  // namespace

PlugBoard::PlugBoard(RoomView& room) : PopUp(room, "FKM_popup.png", kScreenCentre) {
  cells_ = board_.add_sprites("FKM_battery.png", {{303, 305}, {303, 355}, {303, 405}, {303, 455}, {303, 505}},
                              {.opacity = 0});
  plug_ = room.add_tool(board_.layer(), {.thumb = "FKM_plug_1.png", .use = "FKM_plug_2.png", .waits_at = {895, 175}});

  room.on_come(Come::Plug, [this](Seconds delay) { open(delay, sequence(wait(0.5), [this] { await_plug(); })); });
  room.on_come(Come::Batteries, [this] { charge(); });
  room.on_out(Out::Plug, [this](Seconds delay) { close(delay, room_.out(Out::Stove)); });
}

void PlugBoard::await_plug() {
  // Its cord is only so long.
  const auto hold_down = [](Tool& plug) {
    // A plug dragged to y = 300 is put back to 220, while one at 222 is left alone. Sideways it
    // moves freely.
    if (const Vec2 point = plug.use->position(); point.y >= 224) plug.use->set_position({point.x, 220});
  };
  const auto plug_in = [this](Tool& plug) {
    plug.use->run(jump_to({660, 225}, 0.5, {.height = 10}), room_.burst.at(kSocket), sound("Select_FKM.mp3"),
                  squash_pulse(), room_.come(Come::Batteries));
  };
  room_.await_carry(kSocket, {.step = Step::Plug, .tools = {plug_}, .on_move = hold_down, .on_hit = plug_in});
}

void PlugBoard::charge() {
  // Cells start 0.4 seconds apart, so the fifth starts at 1.6 and is full at 2.1. The board leaves
  // at 2.5, and more cells would need a longer wait.
  for (Seconds delay = 0; Node * cell : cells_) {
    cell->run(wait(delay), sound("LevelCompletestar.mp3"), fade_in(0.5));
    delay += 0.4;
  }
  room_.after(2.5, room_.out(Out::Plug));
}

}  // namespace kitchen
