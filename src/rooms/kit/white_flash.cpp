/*
 * Fades a sprite, built transparent, in and out in a single run of actions, so the view changes
 * only while the white is at its fullest.
 */
#include "rooms/kit/white_flash.h"

WhiteFlash::WhiteFlash(Node& room, WhiteFlashOptions options)
    : options_(std::move(options)),
      sprite_(
          room.add_sprite(options_.image, kScreenCentre, {.z = options_.z, .scale = options_.scale, .opacity = 0})) {}

void WhiteFlash::FlashScreen(Seconds delay, const Action& at_white, const Action& then) {
  sprite_->run(wait(delay), sound(options_.sound), fade_in(options_.fade), wait(options_.hold), at_white,
               fade_out(options_.fade), then);
}
