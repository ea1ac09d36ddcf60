/*
 * Reads a window size from the command line and rejects a bad one during parsing, so the caller's
 * Size changes only on valid text.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/geometry.h"

inline constexpr int kLongestWindowSide = 8192;

// Reads a window's size in pixels, written as in "1024x768".
inline std::optional<engine::Size> parse_window_size(std::string_view text) {
  const auto side = [](std::string_view digits) -> std::optional<float> {
    int pixels = 0;
    const char* const end = digits.data() + digits.size();
    // "768px" stops short of the end. Empty or overflowing digits leave `pixels` at 0, which the
    // lower bound refuses.
    if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < 1 || pixels > kLongestWindowSide) return {};
    return static_cast<float>(pixels);
  };
  // Splits at the first 'x': "10x20x30" leaves "20x30" as the height, which fails.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return {};
  const auto width = side(text.substr(0, cross));
  const auto height = side(text.substr(cross + 1));
  if (!width || !height) return {};
  return engine::Size{*width, *height};
}

// Adds `--window WxH` to a command line.
inline void add_window_option(CLI::App& command, engine::Size& window) {
  // Keeps a reference to `window`, which must still exist when the line is parsed.
  const auto set_window = [&window](const std::string& text) {
    const auto size = parse_window_size(text);
    if (!size) throw CLI::ValidationError("--window", '"' + text + "\" is not a size such as 1024x768");
    window = *size;
  };
  command.add_option_function<std::string>("--window", set_window, "The window's size in pixels (1024x768)")
      ->type_name("WxH");
}
