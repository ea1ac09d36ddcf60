// The engine's one way to files.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

void set_asset_folder(std::string folder);
// An asset's bytes, or its first `limit` bytes. Safe on any thread.
std::optional<std::string> read_asset(std::string_view name,
                                      std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace engine::files
