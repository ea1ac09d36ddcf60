// The engine's one way to files.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The folder "assets" beside the library, which is where they are read until another is set.
std::string default_asset_folder();
void set_asset_folder(std::string folder);
// An asset's bytes, or its first `limit` bytes. Safe on any thread.
std::optional<std::string> read_asset(std::string_view name,
                                      std::size_t limit = std::numeric_limits<std::size_t>::max());

bool is_folder(const std::string& path);
bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max());
// Makes the folder if need be. Whenever the program or the machine stops, the file is either the old one or the new.
bool write_atomically(const std::string& path, std::string_view bytes);

}  // namespace engine::files
