/*
 * Rewards a finished step with particles and voices. ToolCompleteParticle draws the random numbers
 * and builds the particles at once but stopped; when the delay is over, `set_off` restarts them
 * and plays the clips that the voices call for. `at` wraps the same call for a script.
 */
#include "rooms/kit/success_burst.h"

#include "shell/game_state.h"

namespace {

constexpr std::string_view kPraiseClip = "appreciation_sound_%d.mp3";
constexpr std::string_view kChimeClip = "magical_sound_%d.mp3";

// The shared voices get a node of their own, so a busy background does not silence them. The
// random voices also get the last cycle, which only Appriciation_Sound then plays.
PraiseCycle praise_cycle(Voices voices, Node& room, Node& background, int& own_count) {
  if (voices == Voices::SharedNumbered) return {*room.add<Node>(), AppriciationSound_Count, frames(kPraiseClip, 1, 10)};
  if (voices == Voices::SharedNamed) return {*room.add<Node>(), AppriciationSound_Count, PraiseCycle::named_clips()};
  return {background, own_count, PraiseCycle::named_clips()};
}

}  // namespace

// `options_` and `praise_index_` must stay declared before `praise_`, whose initializer uses both.
SuccessBurst::SuccessBurst(Node& room, Node& background, SuccessBurstOptions options)
    : room_(room),
      options_(std::move(options)),
      praise_(praise_cycle(options_.voices, room, background, praise_index_)),
      chimes_(*room.add<Node>(), MagicalSound_Count, frames(kChimeClip, 1, 10)) {}

void SuccessBurst::ToolCompleteParticle(Vec2 point, const Burst& burst) {
  Shot shot;
  if (options_.voices == Voices::RandomPair) {
    shot.praise = shot.chime = random_int(1, 10);
  } else if (options_.voices == Voices::RandomEach) {
    shot.praise = random_int(1, 11);
    shot.chime = random_int(1, 10);
  }
  // A draw of 11 turns "tool_end_ak_%d.plist" into "tool_end_ak_11.plist". Voices that draw
  // nothing leave the number at 0.
  shot.particles = add_particles(room_, numbered(burst.file.empty() ? options_.file : burst.file, shot.praise), point,
                                 {.z = options_.z, .scale = burst.scale.value_or(options_.scale)});
  shot.particles->stop();
  latest_ = shot;
  // `latest_` is read when the wait ends. With `starts_latest`, if A is asked for with a delay of
  // 1 and then B with 2, B is set off at both times and A never shows.
  shot.particles->run(wait(burst.delay), [this, shot] { set_off(options_.starts_latest ? latest_ : shot); });
}

Action SuccessBurst::at(Vec2 point, Burst burst) {
  return [this, point, burst = std::move(burst)] { ToolCompleteParticle(point, burst); };
}

Action SuccessBurst::at(const Node* node, Burst burst) {
  // The position is read when the line runs, so the node must still exist then.
  return [this, node, burst = std::move(burst)] { ToolCompleteParticle(node->position(), burst); };
}

void SuccessBurst::set_off(const Shot& shot) {
  shot.particles->restart();
  switch (options_.voices) {
    case Voices::Praise:
      audio::play("tool_complete.mp3");
      praise_.play();
      break;
    case Voices::RandomPair:
    case Voices::RandomEach:
      audio::play(numbered(kPraiseClip, shot.praise));
      audio::play(numbered(kChimeClip, shot.chime));
      break;
    case Voices::SharedNumbered:
    case Voices::SharedNamed:
      chimes_.play();
      praise_.play();
      break;
  }
  trace_mark("step");
}
