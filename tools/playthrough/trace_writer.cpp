/*
 * Turns trace events and snapshots of the scene into JSON lines on the stream. Events pass a
 * filter by name first, while a dump is written whenever it is asked for. Both start from the same
 * time and event fields, and keys keep the order in which they are added.
 */
#include "playthrough/trace_writer.h"

#include <array>
#include <nlohmann/json.hpp>

#include "playthrough/sight.h"

namespace playthrough {
namespace {

using Json = nlohmann::ordered_json;

// The rest are notes among the tool's own parts.
constexpr std::array<std::string_view, 7> kWritten = {"scene", "touch", "sound", "stop", "java", "store", "missing"};

// Keeps four decimals: 1.23456 becomes 1.2346.
double rounded(double value) { return std::round(value * 1e4) / 1e4; }

// Doubles are rounded and lists call the visitor again for each element, so doubles inside lists
// are rounded too.
struct ToJson {
  Json operator()(double value) const { return rounded(value); }
  Json operator()(const std::vector<TraceArgument>& arguments) const {
    Json list = Json::array();
    for (const TraceArgument& argument : arguments) list.push_back(std::visit(*this, argument));
    return list;
  }
  // Takes what the two overloads above do not match exactly, and passes it on unchanged.
  template <class Plain>
  Json operator()(const Plain& value) const {
    return value;
  }
};

Json entry(const std::string& event) { return {{"t", rounded(director().time())}, {"event", event}}; }

// A position is relative to the parent, so the parent's transform is applied, and the sprite must
// have one.
Json describe(const Sprite& sprite) {
  const Rect box = sprite.screen_box();
  const Vec2 anchor = sprite.parent()->to_screen(sprite.position());
  Json node = {{"image", sprite.image()},
               {"x", rounded(anchor.x)},
               {"y", rounded(anchor.y)},
               {"box", {rounded(box.x), rounded(box.y), rounded(box.right()), rounded(box.top())}},
               {"opacity", sprite.opacity()},
               {"visible", sprite.shown()}};
  if (const auto* bar = dynamic_cast<const ProgressTimer*>(&sprite)) node["percent"] = rounded(bar->percentage());
  return node;
}

}  // namespace

void TraceWriter::on_event(const TraceEvent& event) {
  if (std::ranges::find(kWritten, event.name) == kWritten.end()) return;
  Json line = entry(event.name);
  for (const auto& [name, value] : event.fields) line[name] = std::visit(ToJson{}, value);
  out_ << line << '\n';
}

void TraceWriter::dump() {
  Json line = entry("dump");
  line["nodes"] = Json::array();
  for (const Sprite* sprite : all_sprites()) line["nodes"].push_back(describe(*sprite));
  out_ << line << '\n';
}

}  // namespace playthrough
