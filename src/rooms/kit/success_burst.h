// The sparkle and the voices that reward a finished step.
//
//   room.burst.ToolCompleteParticle(nail->position(), {.scale = 0.5f, .delay = 2});
//   hammer->use->run(..., room.burst.at(nail), ...);
#pragma once

#include "rooms/kit/praise_cycle.h"

enum class Voices {
  // "tool_complete.mp3" and the room's own PraiseCycle, which keeps quiet while the background runs an action.
  Praise,
  // A numbered praise and a chime, both of one random number.
  RandomPair,
  // A random number from 1 to 11 picks the praise and fills the "%d" of the particle file; another picks the chime.
  RandomEach,
  // The chime and praise cycles that go on from scene to scene, with the numbered or the named praise clips.
  SharedNumbered,
  SharedNamed,
};

struct SuccessBurstOptions {
  std::string file = "All_tool_final_pa.plist";
  float scale = 1;
  int z = 10;
  Voices voices = Voices::Praise;
  // When its delay is over, a burst sets off the one asked for last, which may be another; of those set off at once in
  // one step, only the last shows.
  bool starts_latest = false;
};

// How one burst differs from the room's usual one.
struct Burst {
  std::optional<float> scale;
  Seconds delay = 0;
  std::string file;
};

class SuccessBurst {
 public:
  SuccessBurst(Node& room, Node& background, SuccessBurstOptions options);

  void ToolCompleteParticle(Vec2 point, const Burst& burst = {});
  // The same as a line of a script: at a point, or wherever the node is by then.
  Action at(Vec2 point, Burst burst = {});
  Action at(const Node* node, Burst burst = {});
  // The praise voice alone.
  void Appriciation_Sound() { praise_.play(); }

 private:
  struct Shot {
    ParticleSystem* particles = nullptr;
    int praise = 0;
    int chime = 0;
  };

  void set_off(const Shot& shot);

  Node& room_;
  SuccessBurstOptions options_;
  int praise_index_ = 0;
  PraiseCycle praise_;
  PraiseCycle chimes_;
  Shot latest_;
};
