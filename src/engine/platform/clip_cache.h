#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/mixer.h"

namespace engine::audio {

// Decodes clips on a thread of its own, and keeps as many of the latest used as fit its budget.
class ClipCache {
 public:
  using Decoder = std::function<std::vector<std::int16_t>(const std::string& name)>;
  enum class Need { Now, Later };

  ClipCache(Decoder decoder, std::size_t budget_bytes);

  // Never waits: the clip says when it is decoded. What is needed now goes before what is needed later.
  std::shared_ptr<const Clip> get(std::string_view name, Need need);

 private:
  struct Entry {
    std::shared_ptr<Clip> clip;
    std::uint64_t last_use = 0;
  };

  void work(const std::stop_token& stop);
  void trim();

  Decoder decoder_;
  std::size_t budget_bytes_;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::deque<std::string> waiting_;
  std::uint64_t uses_ = 0;
  std::size_t bytes_ = 0;
  // Last, so that it stops before the rest goes.
  std::jthread worker_;
};

}  // namespace engine::audio
