// The moves and the small parts that the menus share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"

// Where a menu puts what must no longer be seen or touched.
inline constexpr Vec2 kOutOfReach{10000, 10000};

// Breathes for ever: half a second to the first scale, half a second to the second.
Action pulse(float first, float second);
// How a tapped button answers before it acts. It takes 0.4 s.
Action button_bounce();

// Tells `tapped` where each finger comes down, in the layer's own space.
void listen_for_taps(Node& layer, std::function<void(Vec2)> tapped);
// Whether a point of the parent's space is on this node.
bool hit(const Node* node, Vec2 point);

Button* add_button(Node& parent, std::string_view image, Vec2 position, Button::Callback callback);
// A sparkle for a tapped button, to be placed and restarted.
ParticleSystem* add_tap_sparkle(Node& parent);

// The pulsing television, and what a tap on it does.
Sprite* add_channel_button(Node& parent, Vec2 position);
void open_channel();

// The picture that lies under an icon ad. It waits off the screen.
Sprite* add_icon_placeholder(Node& parent);
// If an icon ad is loaded, brings `backing` to its place and shows the ad centred on `ad`; otherwise hides the ad.
// Returns whether it shows.
bool offer_icon_ad(Node& backing, Vec2 backing_place, Vec2 ad);
// The same in the top left corner, over a placeholder of its own.
void offer_corner_icon_ad(Node& parent, Vec2 ad);

// A whole number, right-aligned in three characters: "  7".
std::string three_wide(int number);
