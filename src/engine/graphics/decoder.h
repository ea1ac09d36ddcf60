// Threads that decode pictures ahead of need.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/graphics/image.h"

namespace engine {

// An image on its way. It is made once, by whichever thread gets to it first.
class PendingImage {
 public:
  explicit PendingImage(std::function<Image()> make) : make_(std::move(make)) {}

  bool ready() const { return ready_; }
  // Makes the image, or waits for the thread that is making it.
  const Image& get();

 private:
  std::function<Image()> make_;
  std::once_flag once_;
  Image image_;
  std::atomic<bool> ready_ = false;
};

// An image that nobody holds any more by the time its turn comes is skipped.
class Decoder {
 public:
  Decoder();

  void add_last(std::weak_ptr<PendingImage> image);
  void add_first(std::weak_ptr<PendingImage> image);

 private:
  void work(const std::stop_token& stop);
  std::shared_ptr<PendingImage> next(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<std::weak_ptr<PendingImage>> queue_;
  // Last, so that they have ended before the rest is destroyed.
  std::vector<std::jthread> workers_;
};

}  // namespace engine
