// What the garden's five repairs have in common: the way in and out, the hints and the rewards.
#pragma once

#include "rooms/garden/steps.h"
#include "rooms/kit/close_up.h"

namespace garden {

// A close-up, or a pop-up over one. It grows and shrinks while the flash is white.
class ZoomLayer : public CloseUp {
 protected:
  using CloseUp::CloseUp;

  void pop_open();
  void pop_shut(Seconds delay = 0);

  // The hint shows and the touch is taken once `delay` is over, which is when the tool has arrived.
  void await_tap(Seconds delay, Tap tap);
  void await_drag(Seconds delay, Drag drag);
  void await_carry(Seconds delay, Vec2 target, Drag drag);
  // Each piece is to be used once. Only the first has a hint.
  void await_pieces(Seconds delay, Drag drag);
  // The same, for pieces whose own outlines show while they are held.
  void await_fitting(const Sprites& outlines, Drag drag);
  // A second after a piece has hit: the reward at `point`, and the next piece or, after the last, `done`.
  void next_piece(Vec2 point, const Tools& pieces, Out done);

  std::function<void()> move_hint(Vec2 from, Vec2 to);
  std::function<void()> tap_hint(Vec2 point);

  // One of nine bursts, as a line of a script: at a point, or wherever the node is by then.
  Action randompart(Vec2 point);
  Action randompart(const Node* node);

  // For `on_move`. The TipMarker shrinks the first time that it rides on a tool, and stays small as a target too.
  Handler<Tool&> small_tip();
  // The room's way home for a tool that has done part of its work, which makes no sound.
  Action quietly_home(Tool& tool) const;
  Sprite* add_proxy(Vec2 position);
};

class Area : public ZoomLayer {
 protected:
  // `room_sprite` is the area as the garden shows it.
  Area(RoomView& room, std::string_view background, Sprite* room_sprite, const CloseUpOptions& options = {});

  // Mends the room sprite at once, and flashes back to the garden after `delay`.
  void finish(const Action& mend, Seconds delay = 1);

 private:
  Sprite* room_sprite_;
};

// The big burst over something that is finished.
inline constexpr char kEndBurst[] = "end_part.plist";

// Spray that rides on a tool. It runs all the time, and shows while the tool works.
Node* add_spray(const Tool& tool, std::string_view file, Vec2 position, float rotation = 0);

}  // namespace garden
