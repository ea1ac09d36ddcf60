/*
 * Hands each event straight to a single listener; setting another replaces it, and an empty one
 * turns tracing off.
 */
#include "engine/trace.h"

namespace engine {
namespace {

std::function<void(const TraceEvent&)> trace_listener;

}  // namespace

void set_trace_listener(std::function<void(const TraceEvent&)> listener) { trace_listener = std::move(listener); }

void trace(const TraceEvent& event) {
  if (trace_listener) trace_listener(event);
}

void trace_mark(std::string_view what) { trace({"mark", {{"what", std::string(what)}}}); }

}  // namespace engine
