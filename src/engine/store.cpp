// The store is a text file of "key=number" lines, so that damage to one line costs only that value.
#include "engine/store.h"

#include <charconv>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/platform/services.h"
#include "engine/trace.h"

namespace engine::store {
namespace {

// The transparent comparison lets find() take a string_view without building a string.
std::map<std::string, int, std::less<>> values;
std::string path;
bool warned_unwritable = false;

bool read_line(std::string_view line) {
  // The last '=' splits the line, so "a=b=3" is the key "a=b" with 3. The number must fill the
  // rest: "coins=12x" is refused, and so is one too large for an int.
  const std::size_t equals = line.rfind('=');
  if (equals == std::string_view::npos) return false;
  const char* const end = line.data() + line.size();
  int value = 0;
  const auto [stopped_at, failure] = std::from_chars(line.data() + equals + 1, end, value);
  if (failure != std::errc() || stopped_at != end) return false;
  values[std::string(line.substr(0, equals))] = value;
  return true;
}

// Returns whether all of it could be read.
bool load() {
  const auto text = files::read(path);
  // No file at all is an ordinary first start; one that exists but cannot be read counts as
  // damaged.
  if (!text) return !files::exists(path);
  bool whole = true;
  std::istringstream lines(*text);
  // read_line() stands first in the &&, so the lines after a bad one are still read.
  for (std::string line; std::getline(lines, line);) whole = read_line(line) && whole;
  return whole;
}

void save() {
  std::string text;
  for (const auto& [key, value] : values) text += key + '=' + std::to_string(value) + '\n';
  // The exchange runs only after a failed write, which limits the warning to one per open().
  if (!files::write_atomically(path, text) && !std::exchange(warned_unwritable, true)) {
    log::warning("cannot write " + path + ", so progress will not be kept");
  }
}

template <typename Value>
void set(std::string_view key, Value value) {
  // A bool is stored as 0 or 1, while the trace below gets it as a bool.
  values[std::string(key)] = value;
  trace({"store", {{"key", std::string(key)}, {"value", value}}});
  if (!path.empty()) save();
}

}  // namespace

void open(const std::string& folder) {
  values.clear();
  warned_unwritable = false;
  // With no folder, values live in memory only.
  path = folder.empty() ? "" : folder + "/store.txt";
  if (!path.empty() && !load()) log::warning(path + " is damaged; what cannot be read starts afresh");
}

int get_int(std::string_view key) {
  const auto found = values.find(key);
  return found != values.end() ? found->second : 0;
}

void set_int(std::string_view key, int value) { set(key, value); }

bool get_bool(std::string_view key) { return get_int(key) != 0; }

void set_bool(std::string_view key, bool value) { set(key, value); }

}  // namespace engine::store
