// The characters of one text, drawn in white on one texture, so that the text takes one draw call.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/graphics/canvas.h"
#include "engine/graphics/font.h"
#include "engine/graphics/texture.h"

namespace engine {

class GlyphSheet {
 public:
  // Here the style's lengths are points.
  GlyphSheet(const Font& font, std::u32string_view text, GlyphStyle style);

  // `pen` maps the start of the character's baseline to the screen.
  void draw(Canvas& canvas, char32_t character, const Transform& pen, Color color);

 private:
  struct Cell {
    Rect part;
    // Where the pen lies on the sheet.
    Vec2 origin;
  };

  std::map<char32_t, Cell> cells_;
  std::optional<Texture> texture_;
};

}  // namespace engine
