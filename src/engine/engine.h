// All of the engine that game code uses, with its names brought into scope.
#pragma once

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "engine/trace.h"

// A repair should read like its own script, without a prefix on every word.
using namespace engine;  // NOLINT(google-build-using-namespace)
