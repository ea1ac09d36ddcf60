#include "rooms/kit/hints.h"

namespace {

Action appear() {
  return sequence(fade_in(0), [] { trace_mark("hint"); });
}

}  // namespace

HintHand::HintHand(Node& room, HintHandOptions options)
    : options_(std::move(options)),
      sprite_(
          room.add_sprite(options_.image, kParkPoint,
                          {.z = options_.z, .scale = options_.first_scale, .anchor = options_.anchor, .opacity = 0})) {}

void HintHand::OneWayHandMove(Vec2 from, Vec2 to, const HintOptions& hint) {
  const Vec2 start = from + options_.offset;
  HideHand();
  sprite_->set_position(start);
  sprite_->set({.scale = options_.scale, .rotation = options_.rotation});
  sprite_->run(wait(hint.delay), appear(),
               forever(move_to(to + options_.offset, 1), fade_out(0.5), place(start), fade_in(0)));
}

void HintHand::HandTapEffect(Vec2 point, const HintOptions& hint) {
  const Pulse pulse = hint.pulse.value_or(options_.pulse);
  HideHand();
  sprite_->set_position(point + options_.offset);
  sprite_->set_rotation(hint.rotation);
  sprite_->run(wait(hint.delay), appear(), forever(scale_to(pulse.first, 0.3), scale_to(pulse.second, 0.3)));
}

void HintHand::HideHand() {
  sprite_->stop_actions();
  sprite_->set_opacity(0);
  sprite_->set_position(kParkPoint);
  sprite_->unschedule("hint");
}

void HintHand::after(Seconds delay, const std::function<void()>& hint) {
  HideHand();
  if (hint) sprite_->schedule_once("hint", delay, hint);
}

HintArrows::HintArrows(Node& room, const HintArrowOptions& options)
    : arrows_(add_sprites(room, options.image, std::vector(options.count, kParkPoint),
                          {.z = options.z,
                           .scale = options.scale,
                           .rotation = options.rotation,
                           .anchor = options.anchor,
                           .visible = false})) {}

void HintArrows::ArrowIndication(std::size_t arrow, Vec2 point) {
  Sprite& sprite = *arrows_.at(arrow);
  sprite.stop_actions();
  sprite.set_position(point);
  sprite.set_visible(true);
  sprite.run(forever(jump_by({}, 0.7, {.height = 10})));
}

void HintArrows::mark_pending(const Nodes& targets, int done_tag, Vec2 offset) {
  for (std::size_t k = 0; k < targets.size(); ++k) {
    if (targets[k]->tag() != done_tag) ArrowIndication(k, targets[k]->position() + offset);
  }
}

void HintArrows::mark_showing(const Nodes& targets, Vec2 offset) {
  for (std::size_t k = 0; k < targets.size(); ++k) {
    if (targets[k]->opacity() > 0) ArrowIndication(k, targets[k]->position() + offset);
  }
}

void HintArrows::HideArrow(std::size_t arrow) {
  Sprite& sprite = *arrows_.at(arrow);
  sprite.stop_actions();
  sprite.set_visible(false);
  sprite.set_position(kParkPoint);
}

void HintArrows::HideAllArrow() {
  for (std::size_t k = 0; k < arrows_.size(); ++k) HideArrow(k);
}

HintRing::HintRing(std::string_view image, Vec2 position, const Look& look) : Sprite(image) {
  set_position(position);
  set_visible(false);
  set(look);
}

void HintRing::turn(Seconds one_turn) { run(forever(rotate_by(360, one_turn))); }

void HintRing::Round1Indi1(Vec2 point, float scale) {
  stop_actions();
  set_position(point);
  set({.scale = scale, .opacity = 0, .visible = true});
  run(fade_in(0.1), forever(scale_to(scale + 0.1f, 0.4), scale_to(scale, 0.4)));
}

void HintRing::HideRound1() {
  stop_actions();
  set_visible(false);
  set_position(kParkPoint);
}
