// Keeps a room clear of the banner ad, and its music playing.
#pragma once

#include "engine/node.h"

// Runs GetBannerHeight on a room now and then every second. It is an action of the room: stop_actions() ends it.
void viewScale(engine::Node* node);

// Restarts the music if it has stopped. The first time there is a banner, squeezes the node down from under it.
void GetBannerHeight(engine::Node* node);
