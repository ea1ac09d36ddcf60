// How the host starts and stops the services that game code takes for granted.
#pragma once

#include <string>

#include "engine/application.h"
#include "engine/host.h"

namespace engine::audio {

// The device is opened by the first sound.
void start(bool with_device);
void shut_down();
// Every sound keeps its place, and its own pause.
void set_muted(bool muted);

}  // namespace engine::audio

namespace engine::store {

// Forgets what it held and reads what is in `folder`. With no folder, values live in memory.
void open(const std::string& folder);

}  // namespace engine::store

namespace engine::view {

// What open() will make.
void configure(const host::Options& options, const GLContextAttributes& attributes);
bool can_draw();
// Shows what has been drawn.
void present();
void close();

}  // namespace engine::view
