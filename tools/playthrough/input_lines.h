#pragma once

#include <istream>
#include <ostream>

#include "playthrough/player.h"
#include "playthrough/trace_writer.h"

namespace playthrough {

// Obeys lines such as "down 0 512 384" and "wait 1.5" until they end or one is bad. `answers` is flushed after each.
Failure obey(Driver& driver, std::istream& lines, TraceWriter& trace, std::ostream& answers);

}  // namespace playthrough
