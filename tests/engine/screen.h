#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "engine/bare_game.h"
#include "engine/renderer.h"

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

MATCHER_P(Shows, color, "is about " + testing::PrintToString(color)) {
  return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

// An empty scene, drawn by a real GL on black.
class Screen : public BareGame {
 protected:
  void SetUp() override {
    options_.display = host::Display::Offscreen;
    launch();
  }

  static Node& scene() { return *director().running_scene(); }

  // `color_at` is given points from the picture's bottom-left corner.
  void write_picture(const std::string& name, Size size, const std::function<Color(Vec2)>& color_at) const {
    Bitmap bitmap{static_cast<int>(size.width * 2), static_cast<int>(size.height * 2)};
    for (int y = bitmap.height - 1; y >= 0; --y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const Color color = color_at(Vec2{static_cast<float>(x), static_cast<float>(y)} * 0.5f);
        bitmap.pixels.insert(bitmap.pixels.end(), {color.r, color.g, color.b, color.a});
      }
    }
    ASSERT_TRUE(bitmap.save_png(folder_ + '/' + name));
  }
  void write_picture(const std::string& name, Size size, Color color) const {
    write_picture(name, size, [color](Vec2) { return color; });
  }

  // Draws a frame for pixel() and painted() to look at.
  void draw(Size frame = kDesignSize) {
    renderer::draw(scene(), frame);
    frame_ = renderer::read_pixels(frame);
  }

  // From the frame's bottom left.
  Color pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(frame_.height - 1 - y) * frame_.width + x) * 4;
    return {frame_.pixels[at], frame_.pixels[at + 1], frame_.pixels[at + 2]};
  }

  // The box around the pixels that are about this colour; of no size if none is.
  Rect painted(Color color) const {
    int left = frame_.width;
    int bottom = frame_.height;
    int right = 0;
    int top = 0;
    const testing::Matcher<Color> wanted = Shows(color);
    for (int y = 0; y < frame_.height; ++y) {
      for (int x = 0; x < frame_.width; ++x) {
        if (!wanted.Matches(pixel(x, y))) continue;
        left = std::min(left, x);
        bottom = std::min(bottom, y);
        right = std::max(right, x + 1);
        top = y + 1;
      }
    }
    if (top == 0) return {};
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
            static_cast<float>(top - bottom)};
  }

 private:
  Bitmap frame_;
};

// The box [left, bottom, width, height], to within `slack` points.
inline auto IsBox(const Rect& box, float slack = 0) {
  using testing::FloatNear;
  return testing::FieldsAre(FloatNear(box.x, slack), FloatNear(box.y, slack), FloatNear(box.width, slack),
                            FloatNear(box.height, slack));
}

}  // namespace engine
