// How to play a room: a table of gestures, each with the moment it is for.
//
//   {"hammer the knob", awaits(Step::Hammer), drag(on("FKM_hammer_thumb.png"), {at(450, 276)})},
//
// A script has no place in it to lose. Again and again the player looks for the rows whose moment it is and whose spots
// it can see, and makes the one it made longest ago; so it finishes the room from wherever mischief has left it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/sight.h"
#include "rooms/kit/room_scene.h"

namespace playthrough {

// Something that is true of the scene at times.
struct When {
  std::function<bool()> holds;
};

When operator&&(When a, When b);
When operator||(When a, When b);
When operator!(When a);

When always();
When scene_is(std::string name);
// The room is waiting for the touch of this step, and would take it.
When awaits(StepNumber step);
// The finger has taken hold in this step, and its work is not done yet: what a rub lasts for.
When holding(StepNumber step);
When showing(std::string image, Which which = {});

// The running scene is of this class, and passes the test.
template <class SceneClass, class Test>
When in(Test test) {
  return {[test] { return scene_as<SceneClass>() != nullptr && test(*scene_as<SceneClass>()); }};
}

// A point of the screen, looked up when it is needed; nothing, if what it is on can't be found.
struct Spot {
  std::function<std::optional<Vec2>()> find;
};

// A point of the scene, which a banner may have squeezed.
Spot at(float x, float y);
// The middle of a sprite.
Spot on(std::string image, Which which = {});
// So many points of the scene away from a spot.
Spot operator+(Spot spot, Vec2 offset);
// Where the finger goes for a tool that works this far above it.
Spot below(Spot target, float distance);
// The pictures numbered 1 to `count`, each moved by `offset`.
std::vector<Spot> each(std::string_view image, int count, Vec2 offset = {});

// What one finger does between going down and coming up.
struct Stroke {
  Spot from;
  std::vector<Spot> through;
  // If given, the finger scrubs at each spot, and goes round them for as long as this holds.
  When scrub_while;
  float points_a_step = 20;
};

Stroke tap(Spot spot);
Stroke drag(Spot from, std::vector<Spot> through, float points_a_step = 20);
// Spots are looked up afresh on every round, and those that have gone are left out.
Stroke rub(Spot from, std::vector<Spot> over, When as_long_as);

struct Gesture {
  std::string name;
  When when;
  Stroke stroke;
};

// A tap on the FixIndicator at this point, for as long as that shows.
Gesture opening(std::string name, When choosing, Vec2 indicator);

inline constexpr Which kPendingOne{.tag = kPending};
inline constexpr Which kUnseenPendingOne{.tag = kPending, .unseen = true};
// Something that can be picked up or tapped now.
Spot ready(std::string image);

struct Script {
  // The gestures that open the room's objects, four or five, as `--order` counts them. The first in that order whose
  // moment it is gets made, and only when no other gesture can be.
  std::vector<Gesture> openings;
  std::vector<Gesture> gestures;
  // Clips that may still loop when the room is finished, beside the music.
  std::vector<std::string> lasting_loops;
};

// Gestures that are for one task scene alone.
void add_task(Script& script, const std::string& scene, std::vector<Gesture> gestures);

// Each file in scripts/ enters its room:  const bool kEntered = enter_script(1, kitchen);
bool enter_script(int level, Script (*make)());
// By level.
const std::map<int, Script (*)()>& scripts();

}  // namespace playthrough
