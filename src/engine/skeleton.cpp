/*
 * Plays keyed animations on a tree of bones and draws one picture per slot, all cut from a single
 * texture. play() chooses the animation, tick() moves its clock round, and draw() samples the
 * tracks at that time, builds the bones from the root outwards and then stamps the slots in order.
 * Without a texture, play() and draw() do nothing.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <numbers>

#include "engine/graphics/canvas.h"
#include "engine/graphics/rig.h"
#include "engine/graphics/texture.h"
#include "engine/log.h"

namespace engine {
namespace {

template <class Value>
auto first_key_after(const Rig::Track<Value>& track, float time) {
  // Needs keys sorted by time. A key exactly at `time` counts as already reached.
  return std::ranges::upper_bound(track, time, {}, &Rig::Key<Value>::time);
}

// Eases from key to key, and from the last round to the first.
template <class Value>
Value sample(const Rig::Track<Value>& track, float time, float duration, Value at_rest) {
  if (track.empty()) return at_rest;
  using Key = Rig::Key<Value>;
  const auto next = first_key_after(track, time);
  // Outside the keys, the missing neighbour is borrowed from the round before or after. With a
  // duration of 2 and keys at 0.5 and 1.5, time 0.25 lies between -0.5 and 0.5, so `way` is 0.75.
  const Key from = next == track.begin() ? Key{track.back().time - duration, track.back().value} : *(next - 1);
  const Key to = next == track.end() ? Key{track.front().time + duration, track.front().value} : *next;
  // Keys at 0 and at the full duration meet at the seam, with no time between them to divide by.
  if (to.time <= from.time) return from.value;
  const float way = (time - from.time) / (to.time - from.time);
  // Slow at both ends: a quarter of the way in time is 0.0625 * 2.5, about 0.16 of the way in
  // value.
  return from.value + (to.value - from.value) * (way * way * (3 - 2 * way));
}

}  // namespace

struct Skeleton::State {
  Transform to_parent(std::size_t bone) const {
    const Vec2 rest = rig.bones[bone].position;
    if (!animation) return translation(rest);
    const Rig::BoneTracks& tracks = animation->bones[bone];
    // The sampled move adds to the rest position, whereas scale and angle replace the defaults of
    // 1 and 0.
    const Vec2 at = rest + sample(tracks.translate, time, animation->duration, Vec2{});
    const Vec2 scale = sample(tracks.scale, time, animation->duration, Vec2{1, 1});
    const float angle = sample(tracks.rotate, time, animation->duration, 0.0f) * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, at.x, at.y};
  }

  const std::string& attachment_in(std::size_t slot) const {
    if (animation) {
      const Rig::Track<std::string>& track = animation->slots[slot];
      // Names switch at their key, without easing. Before the first key the slot shows its own
      // attachment, not the one that ended the last round.
      if (const auto next = first_key_after(track, time); next != track.begin()) return (next - 1)->value;
    }
    return rig.slots[slot].attachment;
  }

  std::string file;
  Rig rig;
  std::shared_ptr<Texture> texture;
  // Null in the rest pose.
  const Rig::Animation* animation = nullptr;
  float time = 0;
  float time_scale = 1;
};

Skeleton::Skeleton(std::string_view json_file, std::string_view atlas_file)
    : state_(std::make_unique<State>(State{.file = std::string(json_file), .rig = Rig::load(json_file, atlas_file)})) {
  if (!state_->rig.image.empty()) state_->texture = textures::load(state_->rig.image);
}

// Defined here because unique_ptr needs the complete State to delete it.
Skeleton::~Skeleton() = default;

void Skeleton::add_pictures(std::vector<Texture*>& pictures) const {
  if (state_->texture) pictures.push_back(state_->texture.get());
}

void Skeleton::play(std::string_view animation, float time_scale) {
  if (!state_->texture) return;
  const auto found = state_->rig.animations.find(animation);
  // A duration of 0 is refused too, as tick() takes the remainder by it and would get NaN.
  if (found == state_->rig.animations.end() || found->second.duration <= 0) {
    log::bad_asset(state_->file, "it has no animation " + std::string(animation));
    return;
  }
  state_->animation = &found->second;
  state_->time = 0;
  state_->time_scale = time_scale;
}

void Skeleton::tick() {
  State& state = *state_;
  if (!state.animation) return;
  // The remainder keeps what runs past the end: with a duration of 1, a clock reaching 1.02 goes
  // on from 0.02.
  state.time = std::fmod(state.time + static_cast<float>(kStepSeconds) * state.time_scale, state.animation->duration);
}

void Skeleton::draw(Canvas& canvas, const Transform& to_screen) const {
  const State& state = *state_;
  if (!state.texture) return;
  const Rig& rig = state.rig;

  std::vector<Transform> bones;
  bones.reserve(rig.bones.size());
  for (const Rig::Bone& bone : rig.bones) {
    // A parent must stand before its children in the rig, since its finished transform is read
    // from this same list. The list's size is the index of the bone being added.
    bones.push_back((bone.parent ? bones[*bone.parent] : to_screen) * state.to_parent(bones.size()));
  }

  for (std::size_t slot = 0; slot < rig.slots.size(); ++slot) {
    const auto found = rig.attachments.find(state.attachment_in(slot));
    if (found == rig.attachments.end()) continue;
    const auto& [centre, region] = found->second;
    // Turns a y counted from the top edge into one from the bottom: in a texture 256 high, a
    // region at 10 and 40 high starts at 256 - 10 - 40 = 206.
    const Rect part{region.x, state.texture->size().height - region.y - region.height, region.width, region.height};
    // The translation carries the part's centre from its place in the texture to the attachment's
    // centre on the bone.
    canvas.draw({state.texture.get(), part, bones[rig.slots[slot].bone] * translation(centre - part.centre()),
                 faded(color(), opacity())});
  }
}

}  // namespace engine
