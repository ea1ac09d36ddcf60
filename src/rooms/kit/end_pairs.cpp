#include "rooms/kit/end_pairs.h"

#include <algorithm>

namespace {

constexpr int kTouched = 100;
constexpr int kJoined = 200;

}  // namespace

EndPairs::EndPairs(RoomScene& room, const std::vector<Ends>& pairs, float scale) : room_(room) {
  for (const auto& [from, to] : pairs)
    pairs_.push_back({room.add_hit_proxy(from, scale), room.add_hit_proxy(to, scale)});
}

bool EndPairs::touched() const {
  return std::ranges::any_of(pairs_,
                             [this](const auto& ends) { return room_.touches(*ends[0]) || room_.touches(*ends[1]); });
}

std::optional<std::size_t> EndPairs::sweep(const Node& probe, const Handler<std::size_t>& on_mark) {
  for (std::size_t k = 0; k < pairs_.size(); ++k) {
    const auto& ends = pairs_[k];
    for (Sprite* end : ends) {
      if (end->tag() != kPending || !overlap(probe, *end)) continue;
      end->set_tag(kTouched);
      on_mark(k);
    }
    if (ends[0]->tag() != kTouched || ends[1]->tag() != kTouched) continue;
    for (Sprite* end : ends) end->set_tag(kJoined);
    end_stroke();
    return k;
  }
  return std::nullopt;
}

void EndPairs::end_stroke() {
  for (const auto& ends : pairs_) {
    for (Sprite* end : ends) {
      if (end->tag() == kTouched) end->set_tag(kPending);
    }
  }
}

std::optional<EndPairs::Ends> EndPairs::first_broken() const {
  for (const auto& [from, to] : pairs_) {
    if (from->tag() != kJoined) return Ends{from->position(), to->position()};
  }
  return std::nullopt;
}
