// The engine's one way to the platform's log.
#pragma once

#include <string_view>

namespace engine::log {

// Shown only if the environment variable PELLOWINDRA_DEBUG is set.
void debug(std::string_view tag, std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);
// Reports an asset that is missing or broken: once for each name, from any thread.
void bad_asset(std::string_view name, std::string_view reason);
// Lets every name be reported again, for a new launch.
void forget_bad_assets();

}  // namespace engine::log
