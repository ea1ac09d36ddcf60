#include "engine/graphics/decoder.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

const Image& PendingImage::get() {
  std::call_once(once_, [this] {
    image_ = make_();
    ready_ = true;
  });
  return image_;
}

Decoder::Decoder() {
  IMG_Init(IMG_INIT_PNG);  // Left to the first load, it would race.
  // Half the cores: the rest are for the game and the GL. Each worker may hold a whole full-screen picture.
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U);
  for (unsigned i = 0; i < count; ++i) {
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

void Decoder::add_last(std::weak_ptr<PendingImage> image) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(image));
  added_.notify_one();
}

void Decoder::add_first(std::weak_ptr<PendingImage> image) {
  const std::lock_guard lock(mutex_);
  queue_.push_front(std::move(image));
  added_.notify_one();
}

void Decoder::work(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    if (const std::shared_ptr<PendingImage> image = next(stop)) image->get();
  }
  // SDL frees a thread's error text by itself only if it started the thread.
  SDL_TLSCleanup();
}

std::shared_ptr<PendingImage> Decoder::next(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  if (!added_.wait(lock, stop, [this] { return !queue_.empty(); })) return nullptr;
  std::shared_ptr<PendingImage> image = queue_.front().lock();
  queue_.pop_front();
  return image;
}

}  // namespace engine
