/*
 * Records each call in the trace and passes it to the Side set last, answering with empty text
 * while there is none.
 */
#include "engine/java.h"

#include "engine/trace.h"

namespace engine::java {
namespace {

Side* current_side = nullptr;

}  // namespace

void set_side(Side* side) { current_side = side; }

Side* side() { return current_side; }

std::string call_static(const Call& call) {
  trace({"java", {{"method", call.method}, {"args", call.arguments}}});
  return current_side != nullptr ? current_side->answer(call) : std::string();
}

}  // namespace engine::java
