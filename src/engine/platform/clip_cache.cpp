/*
 * Decodes sound clips on a worker thread and keeps them within a memory budget. get returns at
 * once with a clip that may still be empty, and queues its name; the worker fills the clip and
 * then sets decoded, which tells that the samples are ready. One mutex guards the entries, the
 * queue and the counters.
 */
#include "engine/platform/clip_cache.h"

#include <span>
#include <utility>

namespace engine::audio {
namespace {

std::size_t bytes_of(const Clip& clip) { return std::span(clip.samples).size_bytes(); }

}  // namespace

ClipCache::ClipCache(Decoder decoder, std::size_t budget_bytes)
    : decoder_(std::move(decoder)),
      budget_bytes_(budget_bytes),
      worker_([this](const std::stop_token& stop) { work(stop); }) {}

std::shared_ptr<const Clip> ClipCache::get(std::string_view name, Need need) {
  const std::scoped_lock lock(mutex_);
  // Playing counts as use, or the music would be the first to go in the moment that it is stopped between two rooms.
  for (auto& [other_name, other] : entries_) {
    // A count above 1 means that someone outside the cache holds the clip.
    if (other.clip.use_count() > 1) other.last_use = uses_;
  }
  Entry& entry = entries_[std::string(name)];
  entry.last_use = ++uses_;
  if (!entry.clip) {
    entry.clip = std::make_shared<Clip>();
    waiting_.emplace_back(name);
    wake_.notify_one();
  }
  // Moves a name forward only if it still waits; one being decoded or already done is left alone.
  if (need == Need::Now && std::erase(waiting_, name) > 0) waiting_.emplace_front(name);
  return entry.clip;
}

void ClipCache::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const std::string name = std::move(waiting_.front());
    waiting_.pop_front();
    const std::shared_ptr<Clip> clip = entries_.at(name).clip;

    // Decoding runs unlocked, so get need not wait for it.
    lock.unlock();
    clip->samples = decoder_(name);
    lock.lock();

    bytes_ += bytes_of(*clip);
    // Runs before decoded is set, so the new clip does not count as idle and cannot be dropped at
    // once.
    trim();
    clip->decoded = true;
  }
}

// A clip that is playing always stays.
void ClipCache::trim() {
  while (bytes_ > budget_bytes_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      const Entry& entry = it->second;
      const bool idle = entry.clip->decoded && entry.clip.use_count() == 1;
      if (idle && (oldest == entries_.end() || entry.last_use < oldest->second.last_use)) oldest = it;
    }
    // With nothing idle, the cache stays over its budget until a later trim.
    if (oldest == entries_.end()) return;
    bytes_ -= bytes_of(*oldest->second.clip);
    entries_.erase(oldest);
  }
}

}  // namespace engine::audio
