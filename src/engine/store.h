// Values that outlive the game. Every write is saved at once, atomically; an absent or unreadable value is 0 or false.
#pragma once

#include <string_view>

namespace engine::store {

int get_int(std::string_view key);
void set_int(std::string_view key, int value);
bool get_bool(std::string_view key);
void set_bool(std::string_view key, bool value);

}  // namespace engine::store
