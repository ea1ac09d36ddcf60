// What a skeleton's two files hold. Points with y up, seconds, and degrees clockwise.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Rig {
  struct Bone {
    // Always an earlier bone.
    std::optional<std::size_t> parent;
    Vec2 position;
  };

  // A place on a bone for one picture at a time.
  struct Slot {
    std::size_t bone = 0;
    // Empty for none.
    std::string attachment;
  };

  struct Attachment {
    // From its bone.
    Vec2 centre;
    // In the atlas's picture, with y down from the top.
    Rect region;
  };

  template <class Value>
  struct Key {
    float time = 0;
    Value value;
  };
  // In order of time.
  template <class Value>
  using Track = std::vector<Key<Value>>;

  // Changes to the rest pose.
  struct BoneTracks {
    Track<float> rotate;
    Track<Vec2> translate;
    Track<Vec2> scale;
  };

  struct Animation {
    float duration = 0;
    // One for each bone, and one for each slot.
    std::vector<BoneTracks> bones;
    std::vector<Track<std::string>> slots;
  };

  // A missing or broken file is logged, and yields a rig with nothing in it.
  static Rig load(std::string_view json_file, std::string_view atlas_file);

  std::string image;
  std::vector<Bone> bones;
  // Back to front.
  std::vector<Slot> slots;
  std::map<std::string, Attachment> attachments;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace engine
