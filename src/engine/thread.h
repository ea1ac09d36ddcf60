// All game code runs on one thread, the engine's: the one that launched the game.
#pragma once

#include <functional>

namespace engine {

// Makes the calling thread the engine's. Until then it is the thread that loaded the library.
void claim_engine_thread();
// Runs `work` at once if this is the engine's thread, and otherwise there, at the start of the next step.
void run_on_engine_thread(std::function<void()> work);

}  // namespace engine
