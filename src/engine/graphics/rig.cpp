/*
 * Builds a Rig from two JSON files. The atlas is read first, since each attachment looks up its
 * region there. In the skeleton, bones and slots are given indices as they are read, and the
 * animations, read last, turn names into those indices. The readers check little themselves: a
 * required member that is missing or a name that is unknown throws, and read_json() turns that
 * into a log line and no result.
 */
#include "engine/graphics/rig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Indices = std::map<std::string, std::size_t>;

struct Atlas {
  std::string image;
  std::map<std::string, Rect> regions;
};

// `read` may throw at anything that it does not find as it should be.
template <class Read>
auto read_json(std::string_view file, Read read) -> std::optional<decltype(read(Json()))> {
  const std::optional<std::string> text = files::read_asset(file);
  if (!text) {
    log::bad_asset(file, "missing");
    return std::nullopt;
  }
  try {
    return read(Json::parse(*text));
  } catch (const std::exception& error) {
    log::bad_asset(file, error.what());
    return std::nullopt;
  }
}

// Null stands for a member that is not there. Looping over null does nothing, so absent tracks
// come out empty, and read_name() makes it an empty name. It is static because a reference to it
// is returned.
const Json& optional_member(const Json& object, const char* name) {
  static const Json none;
  return object.contains(name) ? object.at(name) : none;
}

Vec2 read_position(const Json& object) { return {object.value("x", 0.0f), object.value("y", 0.0f)}; }
std::string read_name(const Json& name) { return name.is_null() ? "" : name.get<std::string>(); }

void read_value(const Json& key, float& value) { value = key.at(1); }
void read_value(const Json& key, Vec2& value) { value = {key.at(1), key.at(2)}; }
void read_value(const Json& key, std::string& value) { value = read_name(key.at(1)); }

// A key is an array with the time first: [0.5, 10, 20] puts a Vec2 of 10, 20 at half a second.
template <class Value>
Rig::Track<Value> read_track(const Json& keys) {
  Rig::Track<Value> track;
  for (const Json& key : keys) {
    track.push_back({.time = key.at(0)});
    read_value(key, track.back().value);
  }
  // Keys may be listed in any order. Those with equal times keep the order of the file.
  std::ranges::stable_sort(track, {}, &Rig::Key<Value>::time);
  return track;
}

Rig::Animation read_animation(const Json& json, const Rig& rig, const Indices& bones, const Indices& slots) {
  Rig::Animation animation{.duration = json.at("duration")};
  // Sized by the rig, so that a bone or slot that the animation does not mention has empty tracks.
  animation.bones.resize(rig.bones.size());
  animation.slots.resize(rig.slots.size());
  for (const auto& [name, tracks] : optional_member(json, "bones").items()) {
    animation.bones[bones.at(name)] = {read_track<float>(optional_member(tracks, "rotate")),
                                       read_track<Vec2>(optional_member(tracks, "translate")),
                                       read_track<Vec2>(optional_member(tracks, "scale"))};
  }
  for (const auto& [name, keys] : optional_member(json, "slots").items()) {
    animation.slots[slots.at(name)] = read_track<std::string>(keys);
  }
  return animation;
}

Atlas read_atlas(const Json& json) {
  Atlas atlas{.image = json.at("image")};
  for (const auto& [name, box] : json.at("regions").items()) {
    atlas.regions[name] = {box.at(0), box.at(1), box.at(2), box.at(3)};
  }
  return atlas;
}

Rig read_rig(const Json& json, const Atlas& atlas) {
  Rig rig{.image = atlas.image};
  Indices bones;
  for (const Json& bone : json.at("bones")) {
    const std::string parent = read_name(optional_member(bone, "parent"));
    // A parent is looked up among the bones read so far, so one listed after its child, or not at
    // all, throws. That keeps each parent's index below its child's.
    rig.bones.push_back({parent.empty() ? std::nullopt : std::optional(bones.at(parent)), read_position(bone)});
    bones[bone.at("name")] = rig.bones.size() - 1;
  }
  Indices slots;
  for (const Json& slot : json.at("slots")) {
    slots[slot.at("name")] = rig.slots.size();
    rig.slots.push_back({bones.at(slot.at("bone")), read_name(optional_member(slot, "attachment"))});
  }
  for (const auto& [name, attachment] : json.at("attachments").items()) {
    rig.attachments[name] = {read_position(attachment), atlas.regions.at(name)};
  }
  for (const auto& [name, animation] : json.at("animations").items()) {
    rig.animations[name] = read_animation(animation, rig, bones, slots);
  }
  return rig;
}

}  // namespace

Rig Rig::load(std::string_view json_file, std::string_view atlas_file) {
  const std::optional<Atlas> atlas = read_json(atlas_file, read_atlas);
  if (!atlas) return {};
  return read_json(json_file, [&atlas](const Json& json) { return read_rig(json, *atlas); }).value_or(Rig{});
}

}  // namespace engine
