/*
 * Remembers which thread is the engine's, in an atomic because other threads compare themselves
 * with it, and posts their work to the Director.
 */
#include "engine/thread.h"

#include <atomic>
#include <thread>
#include <utility>

#include "engine/director.h"

namespace engine {
namespace {

std::atomic<std::thread::id> engine_thread = std::this_thread::get_id();

}  // namespace

void claim_engine_thread() { engine_thread = std::this_thread::get_id(); }

void run_on_engine_thread(std::function<void()> work) {
  if (std::this_thread::get_id() == engine_thread) {
    work();
  } else {
    director().post(std::move(work));
  }
}

}  // namespace engine
