/*
 * Puts a broken pot together from four dragged pieces and then glues it. Each move of a piece goes
 * through try_piece(), which hands a fitting one to set_piece(); that counts it in the room's
 * shared StepCounter and either waits for another piece or calls for the glue. One touch of the
 * tube on the pot starts glue_cracks(), which plays by itself and ends in Out::Pot, where the tube
 * leaves and the repair finishes with the choice of pot designs.
 */
#include "rooms/bedroom/flower_pot.h"

#include <cmath>

namespace bedroom {
namespace {

constexpr Look kHidden{.visible = false};
constexpr int kPieceCount = 4;
// A piece fits when its middle is this close to its outline's, across and up.
constexpr float kFit = 20;
constexpr Vec2 kGlueSpot{930, 98};
constexpr Vec2 kPotSpot{475, 363};
// Where the whole pot stands in the close-up.
constexpr Vec2 kWholePot{423, 111};

// Measured on the screen box, so that a held piece and an outline can be compared. A box at x 100
// with a width of 40 has its middle at 120.
Vec2 middle(const Node& node) {
  const Rect box = node.screen_box();
  return {box.x + box.width / 2, box.y + box.height / 2};
}

// The nozzle draws along each crack in turn.
Action along_the_cracks() {
  // The moves add up to 2.6 seconds; the fades in glue_cracks() are timed separately and need
  // adjusting along with them.
  return sequence(move_to({630, 424}, 0.3), move_to({671, 372}, 0.3), move_to({597, 318}, 0.3),
                  move_to({697, 172}, 0.3), move_to({679, 196}, 0.1), move_to({621, 169}, 0.1),
                  move_to({578, 225}, 0.1), move_to({508, 171}, 0.2), move_to({410, 301}, 0.3),
                  move_to({472, 362}, 0.3), move_to({296, 405}, 0.3));
}

}  // namespace

FlowerPot::FlowerPot(RoomView& room, Sprite* room_pot)
    : Repair(room, "flowerpot_zoom_bg_Varne.png", room_pot, "fix_flower_pot_Varne.png"),
      room_pot_(room_pot),
      piece_tray_(add_sprite("penal_thumb_Varne_Panel.png", {931, 304}, {.z = 1, .visible = false})),
      base_(add_sprite("broken_pot_Down_S.png", {420, 104}, kHidden)) {
  const std::array<Vec2, kPieceCount> outline_points{Vec2{450, 196}, Vec2{297, 252}, Vec2{395, 363}, Vec2{578, 277}};
  const std::array<Vec2, kPieceCount> thumb_points{Vec2{932, 511}, Vec2{938, 374}, Vec2{930, 240}, Vec2{933, 102}};
  for (int piece = 0; piece < kPieceCount; ++piece) {
    // Image names count from 1 while the lists count from 0. The tool's index must equal its
    // outline's place in outlines_, as try_piece() and set_piece() look the outline up by it.
    const int number = piece + 1;
    outlines_.push_back(add_sprite(numbered("%d_Shadow_Varne.png", number), outline_points[piece], kHidden));
    pieces_.push_back(add_tool({.thumb = numbered("%dthumb_Varne_Panel.png", number),
                                .use = numbered("%d_Thumb_Varne.png", number),
                                .waits_at = thumb_points[piece],
                                .look = {.z = 1, .visible = false},
                                .use_look = {.z = 1},
                                .index = static_cast<std::size_t>(piece)}));
  }
  glue_lines_ = add_sprites("solution_tube_cream%d_Varne.png", {{545, 279}, {381, 226}}, {.z = 1, .opacity = 0});
  glue_ = add_tool({.thumb = "solution_tube_Varne.png",
                    .use = "solution_tube_use2_Varne.png",
                    .waits_at = {1853, 211},
                    .use_look = {.z = 1}});

  room.on_come(Come::PotPieces, [this] {
    // The counter belongs to the room and may hold another step's count, so it is cleared before
    // the first piece.
    room_.StepCounter = 0;
    await_pieces(move_hint(room_, {970, 488}, {488, 216}));
  });
  room.on_come(Come::Glue, [this] { bring_glue(); });
  room.on_out(Out::Pot, [this] {
    room_.send_away({glue_->thumb});
    finish(1, room_.come(Come::PotDesigns));
  });
}

void FlowerPot::PotSetUp() {
  Nodes parts{base_, piece_tray_};
  for (int piece = 0; piece < kPieceCount; ++piece) {
    parts.push_back(pieces_[piece]->thumb);
    parts.push_back(outlines_[piece]);
  }
  set_up(parts, Come::PotPieces);
}

// Any piece may be picked, and each fits its own outline only.
void FlowerPot::await_pieces(const std::function<void()>& hint) {
  // No targets are given, because a plain hit on an outline would be too loose; on_move measures
  // the fit instead. Only the glide of the tool's return is taken from the room's style.
  room_.await_drag(
      {.step = Step::PotPieces,
       .tools = pieces_,
       .hint = hint,
       .on_move = [this](Tool& piece) { try_piece(piece); },
       .retry_hint = no_hint,
       .tool_return = ToolReturn{
           .glide = room_.style.tool_return.glide, .hint_after = 0, .unlock_after = 0.4, .stops_work_sound = false}});
}

void FlowerPot::try_piece(Tool& piece) {
  const Sprite& outline = *outlines_[piece.index];
  // Each direction is checked alone, so the limit is a square: a gap of {19, 19} fits, while {21,
  // 0} does not. A hidden outline already has its piece.
  const Vec2 gap = middle(*piece.use) - middle(outline);
  if (!outline.visible() || std::abs(gap.x) > kFit || std::abs(gap.y) > kFit) return;
  // The drag ends before the piece lands, so the finger no longer steers it while it runs to its
  // seat.
  room_.finish_drag();
  piece.placed = true;
  room_.Intersects_Sound();
  set_piece(piece);
}

void FlowerPot::set_piece(Tool& piece) {
  ++room_.StepCounter;
  Sprite& outline = *outlines_[piece.index];
  outline.set_visible(false);
  piece.use->run(land(outline.position(), 80), room_.burst.at(piece.use));
  // The next piece is awaited only after this second. Counts of 1 to 3 go back to the same drag,
  // without a hint; at 4 the outlines and thumbs are hidden and parked, and the glue is called.
  room_.background->run(wait(1), [this] {
    if (room_.StepCounter < kPieceCount) {
      room_.await_again(no_hint);
      return;
    }
    for (Sprite* sprite : outlines_) sprite->set({.visible = false});
    for (Sprite* sprite : outlines_) sprite->set_position(kParkPoint);
    for (Node* thumb : thumbs(pieces_)) {
      thumb->set_visible(false);
      thumb->set_position(kParkPoint);
    }
    piece_tray_->set_visible(false);
    piece_tray_->run(move_by({1000, 0}, 1, Ease::BackInOut));
    room_.ToolCome(Come::Glue);
  });
}

void FlowerPot::bring_glue() {
  room_.bring_in({glue_->thumb}, 0, [this] {
    // Each piece's dragged sprite now forms part of the pot, so touching any of them, the base or
    // the room's pot starts the gluing.
    Nodes pot{room_pot_, base_};
    for (const Tool* piece : pieces_) pot.push_back(piece->use);
    room_.await_drag({.step = Step::Glue,
                      .tools = {glue_},
                      .targets = pot,
                      .hint = move_hint(room_, kGlueSpot, kPotSpot, kHintAfterSlide),
                      .on_hit = [this](Tool& tube) { glue_cracks(tube); },
                      .retry_hint = move_hint(room_, kGlueSpot, kPotSpot, kRetryDelay)});
  });
}

void FlowerPot::glue_cracks(Tool& tube) {
  tube.use->run(land({704, 484}, 80), along_the_cracks(), tube.go_home(Glide{0.3}), room_.out(Out::Pot));
  glue_lines_[0]->run(wait(0.5), room_.work_sound.looping("Glue_Small.mp3"), wait(0.3), fade_in(0.9));
  // Starts as the first line is done, after 0.5, 0.3 and 0.9 seconds, which make 1.7. It also
  // stops the sound that the first line began, so it must stay the later of the two.
  glue_lines_[1]->run(wait(1.7), fade_in(1.3), room_.work_sound.stopping(), room_.burst.at(kWholePot));
}

}  // namespace bedroom
