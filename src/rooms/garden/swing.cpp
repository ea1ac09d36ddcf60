#include "rooms/garden/swing.h"

namespace garden {
namespace {

// Where both the rope and the seat are to be brought.
constexpr Vec2 kMiddle{528.89f, 369.67f};
constexpr char kWithoutSeat[] = "FG_S_broken_full_swing.png";
constexpr char kWithNewSeat[] = "FG_S_fix_swing.png";
constexpr char kMended[] = "FG_fix_swing-.png";

}  // namespace

ChainPopup::ChainPopup(RoomView& room) : ZoomLayer(room, "FG_S_chain_popup.png") {
  // Two gaps lie under the lengths of chain, and two over them.
  shadows_ = add_sprites("FG_S_ring_1_use_shadow.png", {{605.65f, 440.32f}, {738.45f, 296.96f}});
  add_sprites("FG_Sp_chain_popup%d.png", std::vector(6, kScreenCentre));
  for (const Vec2 gap : {Vec2{304.74f, 444.42f}, {436.01f, 302.08f}}) {
    shadows_.push_back(add_sprite("FG_S_ring_2_use_shadow.png", gap));
  }
  shadows_.set({.visible = false});
  rings_ = room.add_pieces(add_sprites(
      "FG_S_ring_%d.png", {{252.54f, 162.82f}, {597.97f, 165.89f}, {425.26f, 163.84f}, {772.22f, 166.91f}}));
}

void ChainPopup::start() {
  pop_open();
  await_fitting(shadows_, {.step = AreaStep::Swing::Rings,
                           .tools = rings_,
                           .hint = move_hint({440, 171}, {318, 462}),
                           .on_hit = [this](Tool& ring) { Tool7_Action(ring); }});
}

// The ring hops into its gap, where its shadow becomes a link.
void ChainPopup::Tool7_Action(Tool& ring) {
  Sprite* shadow = shadows_[ring.index];
  const std::string link = numbered("FG_S_ring_%d_use.png", static_cast<int>(ring.index) + 1);
  ring.use->run(jump_to(shadow->position(), 0.5, {.height = 150}), hide(), [shadow, link] { shadow->set_image(link); });
  next_piece(shadow->position(), rings_, Out::Chain);
}

RopePopup::RopePopup(RoomView& room, Sprite* swing) : ZoomLayer(room, "FG_S_swing_zoom_bg.png"), swing_(swing) {
  add_sprite("FG_S_black.png", kScreenCentre);
  broken_rope_ = add_sprite("FG_S_bro0ken_rope.png", kScreenCentre);
  new_rope_ = add_sprite("FG_S_new_rope.png", kScreenCentre, {.visible = false});
  add_sprite("FG_S_swing_sheet.png", kScreenCentre);
  coil_ = room.add_tool({.thumb = "FG_S_rope_thumb.png", .waits_at = {1414.23f, 348.16f}});
}

void RopePopup::start() {
  pop_open();
  await_tap(1,
            {.step = AreaStep::Swing::BrokenRope, .on = {broken_rope_}, .hint = tap_hint({522, 339}), .then = [this] {
               pull_rope_off();
             }});
}

void RopePopup::pull_rope_off() {
  broken_rope_->run(sound("rope.mp3"), squash_pulse(), move_by({-800, 0}, 1), hide());
  coil_->thumb->run(wait(2), room_.style.slide.in.to({914.23f, 348.16f}));
  await_carry(
      3, kMiddle,
      {.step = AreaStep::Swing::NewRope, .tools = {coil_}, .hint = move_hint({906, 355}, {528, 369}), .on_hit = [this] {
         Tool8_Action();
       }});
}

// The coil hops to the seat, and is strung across it.
void RopePopup::Tool8_Action() {
  swing_->set_image(kWithoutSeat);
  coil_->use->run(jump_to(new_rope_->position(), 0.5, {.height = 80}), hide());
  new_rope_->run(wait(0.5), show(), wait(0.5), randompart(new_rope_), room_.out(Out::Rope));
}

SwingLayer::SwingLayer(RoomView& room, Sprite* room_sprite)
    : Area(room, "FG_S_swing_zoom_bg.png", room_sprite),
      swing_(add_sprite("FG_S_broken_swing.png", {587.99f, 401.41f})),
      chain_(room),
      rope_(room, swing_),
      seat_(room.add_tool({.thumb = "FG_S_fix_swing_thumb.png", .waits_at = {1359.73f, 397.31f}})) {
  for (const char* image : {kWithoutSeat, kWithNewSeat, kMended}) preload_image(image);

  room.on_come(Come::Swing, [this] {
    pop_open();
    await_tap(1, {.step = AreaStep::Swing::FirstTap, .on = {swing_}, .hint = tap_hint({489, 349}), .then = [this] {
                    chain_.start();
                  }});
  });
  room.on_out(Out::Chain, [this] {
    chain_.pop_shut();
    await_tap(1, {.step = AreaStep::Swing::SecondTap, .on = {swing_}, .hint = tap_hint({505, 347}), .then = [this] {
                    rope_.start();
                  }});
  });
  room.on_out(Out::Rope, [this] {
    rope_.pop_shut();
    bring_seat();
  });
  room.on_out(Out::Swing, [this] { finish(change_image(kMended)); });
}

void SwingLayer::bring_seat() {
  seat_->thumb->run(wait(1), room_.style.slide.in.to({859.73f, 397.31f}));
  await_carry(
      2, kMiddle,
      {.step = AreaStep::Swing::Seat, .tools = {seat_}, .hint = move_hint({852, 311}, {475, 524}), .on_hit = [this] {
         Tool9_Action();
       }});
}

// The seat hops onto the chains.
void SwingLayer::Tool9_Action() {
  seat_->use->run(jump_to(swing_->position(), 0.5, {.height = 80}), hide());
  swing_->run(wait(0.5), change_image(kWithNewSeat), wait(0.5), randompart(swing_), room_.out(Out::Swing));
}

}  // namespace garden
