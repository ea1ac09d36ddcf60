/*
 * Sets up what the rooms share and passes touches on to the derived scene. The members are built
 * in the order of the header, with style first because the others read it; then the coin panel is
 * adjusted and the touch listener is set. The listener stores a touch that begins or moves before
 * it calls the derived scene, so TouchPoint() and touches() already answer for the new position.
 */
#include "rooms/kit/room_scene.h"

#include "ads/ads.h"
#include "shell/banner_check.h"
#include "shell/coin_panal.h"

namespace {

// The last screen's pictures are let go before this one's are loaded.
Sprite* add_background(Node& room, std::string_view image) {
  purge_textures();
  return room.add_sprite(image, kScreenCentre);
}

}  // namespace

RoomScene::RoomScene(RoomStyle room_style)
    : style(std::move(room_style)),
      background(add_background(*this, style.background)),
      progress(*this, style.progress),
      hand(*this, style.hand),
      arrows(*this, style.arrows),
      TipMarker(add_hit_proxy(kParkPoint, style.marker.scale)),
      flash(*this, style.flash),
      burst(*this, *background, style.burst),
      work_sound(*this),
      coin_panel_(add<coin_panal>()) {
  coin_panel_->set_z(style.coin_panel.z);
  if (style.coin_panel.more_games_left) coin_panel_->move_more_games_left();
  if (style.coin_panel.pointer) *style.coin_panel.pointer = coin_panel_;

  if (style.ads.clears_reward_listener) Quorvel::removeQuorvelRewardListener();
  viewScale(this);
  if (style.ads.hides_icon) Quorvel::hideIconAd();

  listen({.began =
              [this](const Touch& touch) {
                touch_ = touch;
                touch_began();
                return true;
              },
          .moved =
              [this](const Touch& touch) {
                touch_ = touch;
                touch_moved();
              },
          .ended = [this](const Touch&) { touch_ended(); }});
}

RoomScene::~RoomScene() {
  // Another scene may already have put its own panel in the global, and that one must stay.
  coin_panal** pointer = style.coin_panel.pointer;
  if (pointer && *pointer == coin_panel_) *pointer = nullptr;
}

Action RoomScene::come(StepNumber step, Seconds delay) {
  // The handler is looked up when the action runs, so a script may name a step before on_come is
  // called for it.
  return [this, step, delay] { ToolCome(step, delay); };
}

Action RoomScene::out(StepNumber step, Seconds delay) {
  return [this, step, delay] { ToolOut(step, delay); };
}

Sprite* RoomScene::add_hit_proxy(Vec2 position, float scale) {
  return add_sprite(style.marker.image, position, {.scale = scale, .visible = false});
}

void RoomScene::Tap_Sound() {
  hand.HideHand();
  audio::play(style.tap_sound);
}

void RoomScene::Intersects_Sound() const {
  for (const std::string& clip : style.hit_sounds) audio::play(clip);
}
