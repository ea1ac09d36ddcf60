// A running account of what the game does, for tools and tests. Nothing in the game depends on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using TraceArgument = std::variant<int, std::string>;
using TraceValue = std::variant<bool, int, double, std::string, std::vector<TraceArgument>>;

struct TraceEvent {
  std::string name;
  std::vector<std::pair<std::string, TraceValue>> fields;
};

void set_trace_listener(std::function<void(const TraceEvent&)> listener);
// On the engine's thread only.
void trace(const TraceEvent& event);
// Marks a moment worth a picture: "hint" or "step".
void trace_mark(std::string_view what);

}  // namespace engine
