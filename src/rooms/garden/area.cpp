/*
 * Holds the timing that the garden's close-ups share. The await helpers stamp one delay on both
 * the hint and the unlocking, then hand the step to the room. Loose pieces come round again
 * through next_piece until none is unplaced. An area ends through finish, which closes the layer,
 * plays the big burst and asks the room for its completion check.
 */
#include "rooms/garden/area.h"

#include <array>
#include <utility>

namespace garden {
namespace {

constexpr std::array kBursts = {"p_done.plist",         "addtime.plist",        "activitySelection.plist",
                                "bag_particles.plist",  "bowl_particles.plist", "zantorifell.plist",
                                "newParticles_1.plist", "newParticles_4.plist", "shoes_particle.plist"};

}  // namespace

void ZoomLayer::pop_open() {
  room_.flash.FlashScreen();
  open(0.5);
}

// The layer starts to close half a second after the flash is started, so the white covers the
// shrinking.
void ZoomLayer::pop_shut(Seconds delay) {
  room_.flash.FlashScreen(delay);
  close(delay + 0.5);
}

void ZoomLayer::await_tap(Seconds delay, Tap tap) {
  tap.hint_delay = tap.unlock_delay = delay;
  room_.await_tap(std::move(tap));
}

void ZoomLayer::await_drag(Seconds delay, Drag drag) {
  drag.hint_delay = drag.unlock_delay = delay;
  room_.await_drag(std::move(drag));
}

void ZoomLayer::await_carry(Seconds delay, Vec2 target, Drag drag) {
  drag.hint_delay = drag.unlock_delay = delay;
  room_.await_carry(target, std::move(drag));
}

void ZoomLayer::await_pieces(Seconds delay, Drag drag) {
  drag.retry_hint = no_hint;
  drag.pick_sound = "tap_item.mp3";
  await_drag(delay, std::move(drag));
}

// Outlines are looked up by piece.index, so they must stand in the same order as the pieces. An
// on_pick or on_drop set by the caller is replaced here.
void ZoomLayer::await_fitting(const Sprites& outlines, Drag drag) {
  drag.targets = outlines;
  drag.paired = true;
  drag.on_pick = [outlines](Tool& piece) { outlines[piece.index]->set_visible(true); };
  drag.on_drop = [outlines](Tool& piece) { outlines[piece.index]->set_visible(false); };
  await_pieces(1, std::move(drag));
}

// Whether a piece is left is settled at the call, not a second later, so the piece just hit must
// already count as placed.
void ZoomLayer::next_piece(Vec2 point, const Tools& pieces, Out done) {
  const Action another = [this] { room_.await_again(no_hint); };
  room_.after(1, sequence(randompart(point), first_unplaced(pieces) ? another : room_.out(done)));
}

std::function<void()> ZoomLayer::move_hint(Vec2 from, Vec2 to) {
  return [this, from, to] { room_.hand.OneWayHandMove(from, to); };
}

std::function<void()> ZoomLayer::tap_hint(Vec2 point) {
  return [this, point] { room_.hand.HandTapEffect(point); };
}

// The file is drawn when the action runs, not when the script is built. A draw of 1 to 9, less 1,
// gives an index of 0 to 8.
Action ZoomLayer::randompart(Vec2 point) {
  return
      [this, point] { room_.burst.ToolCompleteParticle(point, {.file = kBursts[random_int(1, kBursts.size()) - 1]}); };
}

Action ZoomLayer::randompart(const Node* node) {
  return later([this, node] { return randompart(node->position()); });
}

Handler<Tool&> ZoomLayer::small_tip() {
  return [this] { room_.TipMarker->set_scale(1); };
}

Action ZoomLayer::quietly_home(Tool& tool) const { return tool.go_home(room_.style.tool_return.glide.silent()); }

Sprite* ZoomLayer::add_proxy(Vec2 position) { return room_.add_hit_proxy(position, 2); }

Area::Area(RoomView& room, std::string_view background, Sprite* room_sprite, const CloseUpOptions& options)
    : ZoomLayer(room, background, options), room_sprite_(room_sprite) {}

// With the default delay of 1, the flash comes at 1 s, the closing at 1.5, the burst at 2 and the
// completion check at 3.
void Area::finish(const Action& mend, Seconds delay) {
  room_sprite_->run(mend);
  pop_shut(delay);
  room_.burst.ToolCompleteParticle(room_sprite_->position(), {.delay = delay + 1, .file = kEndBurst});
  room_.after(delay + 2, [this] { room_.CompletionCheck(); });
}

Node* add_spray(const Tool& tool, std::string_view file, Vec2 position, float rotation) {
  return add_particles(*tool.use, file, position, {.rotation = rotation, .visible = false}, kForever);
}

}  // namespace garden
