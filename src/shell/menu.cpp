/*
 * Supplies the animations, touch helpers, buttons and icon ad handling that the menu screens build
 * on. A screen usually adds its sprites, registers one function with listen_for_taps and tests
 * each sprite there with hit(). The sparkle and the icon placeholder start far off the screen and
 * are moved into view when needed.
 */
#include "shell/menu.h"

#include "ads/ads.h"
#include "shell/game_state.h"

Action pulse(float first, float second) { return forever(scale_to(first, 0.5), scale_to(second, 0.5)); }

Action button_bounce() { return sequence(scale_to(1.1F, 0.2, Ease::BackOut), scale_to(1, 0.2, Ease::BackOut)); }

void listen_for_taps(Node& layer, std::function<void(Vec2)> tapped) {
  // Holds the layer by reference, so the layer must outlive the listener. The point is converted
  // to the layer's space because hit() compares it with the boxes of the layer's children.
  const auto began = [&layer, tapped = std::move(tapped)](const Touch& touch) {
    tapped(layer.to_local(touch.location));
    return true;
  };
  layer.listen({.began = began});
}

bool hit(const Node* node, Vec2 point) { return node->bounding_box().contains(point); }

Button* add_button(Node& parent, std::string_view image, Vec2 position, Button::Callback callback) {
  auto* button = parent.add<Button>(image, std::move(callback));
  button->set_position(position);
  return button;
}

ParticleSystem* add_tap_sparkle(Node& parent) {
  auto* sparkle = parent.add<ParticleSystem>("okicon.plist");
  // Parked and stopped. The tap code must both set a position and call restart() before anything
  // shows.
  sparkle->set_position({512000, 384000});
  sparkle->set_z(40);
  sparkle->set_duration(1);
  sparkle->stop();
  return sparkle;
}

Sprite* add_channel_button(Node& parent, Vec2 position) {
  Sprite* button = parent.add_sprite("Common_Channel_Button.png", position, {.z = 12, .scale = 0.5F});
  button->run(pulse(0.6F, 0.5F));
  return button;
}

void open_channel() {
  audio::play("chat.mp3");
  AdSponsor::showVideoSponsorAds();
}

Sprite* add_icon_placeholder(Node& parent) {
  Sprite* placeholder = parent.add_sprite("ad_btn.png", {2000, 2000});
  placeholder->set_global_z(100);
  return placeholder;
}

bool offer_icon_ad(Node& backing, Vec2 backing_place, Vec2 ad) {
  // Without an ad the backing stays where it was, so a placeholder never shows as an empty frame.
  if (!Quorvel::isIconADLoaded()) {
    Quorvel::hideIconAd();
    return false;
  }
  backing.set_position(backing_place);
  Quorvel::showIconAd(ad.x, ad.y, 100, 100);
  return true;
}

void offer_corner_icon_ad(Node& parent, Vec2 ad) {
  if (offer_icon_ad(*add_icon_placeholder(parent), {70, 690}, ad)) {
    StoreiconadX = 70;
    StoreiconadY = 700;
  }
}

std::string three_wide(int number) {
  const std::string digits = std::to_string(number);
  // The size check also keeps 3 - size from wrapping round, since it is unsigned. 7 gets two
  // spaces, 42 gets one, and 100 or longer is returned as it is.
  return digits.size() < 3 ? std::string(3 - digits.size(), ' ') + digits : digits;
}
