/*
 * Formats each message as one "label: message" line for stderr and also sends bad assets out as
 * trace events, with a mutex-guarded set of names deciding which reports are repeats.
 */
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

#include "engine/thread.h"
#include "engine/trace.h"

namespace engine::log {
namespace {

std::mutex reported_mutex;
std::set<std::string> reported;

// One write for each line, so that the lines of two threads never mix.
void write_line(std::string_view label, std::string_view message) {
  const std::string line = std::string(label).append(": ").append(message).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Test and insert are one step under the lock, so two threads that report the same name at once
// cannot both get true.
bool is_first_report(std::string_view name) {
  const std::scoped_lock lock(reported_mutex);
  return reported.emplace(name).second;
}

}  // namespace

void debug(std::string_view tag, std::string_view message) {
  if (std::getenv("PELLOWINDRA_DEBUG") != nullptr) write_line(tag, message);
}

void warning(std::string_view message) { write_line("warning", message); }

void error(std::string_view message) { write_line("error", message); }

void bad_asset(std::string_view name, std::string_view reason) {
  if (!is_first_report(name)) return;
  warning(std::string("asset \"").append(name).append("\": ").append(reason));
  // The event holds its own copy of the name, so it does not depend on the caller's string.
  run_on_engine_thread([event = TraceEvent{"missing", {{"name", std::string(name)}}}] { trace(event); });
}

void forget_bad_assets() {
  const std::scoped_lock lock(reported_mutex);
  reported.clear();
}

}  // namespace engine::log
