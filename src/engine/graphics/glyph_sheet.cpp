/*
 * Renders each distinct character of a text once, packs the glyphs in rows on one image, and hands
 * that image to a texture. The constructor does all the layout and records for each character its
 * part of the sheet and its pen position. Drawing then only looks up that cell and places it.
 * Layout counts pixels down from the top, while the cells are in points up from the bottom.
 */
#include "engine/graphics/glyph_sheet.h"

#include <algorithm>

namespace engine {
namespace {

// Clear pixels around each glyph.
constexpr int kMargin = 2;
constexpr int kRowWidth = 1024;

struct Placed {
  Glyph glyph;
  // Of its margin, in pixels from the sheet's top left.
  int left = 0;
  int top = 0;

  int width() const { return glyph.width + 2 * kMargin; }
  int height() const { return glyph.height + 2 * kMargin; }
};

float points(int pixels) { return static_cast<float>(pixels) / kPixelsPerPoint; }

// Lays the glyphs out in rows, and returns a clear image that holds them all.
Image arrange(std::map<char32_t, Placed>& glyphs) {
  Image sheet;
  int left = 0;
  int top = 0;
  for (auto& [character, placed] : glyphs) {
    // With left at 1000, a glyph 30 wide would end at 1030, so it starts a new row. The sheet's
    // height so far is the bottom of the tallest glyph, so rows cannot overlap.
    if (left + placed.width() > kRowWidth) {
      left = 0;
      top = sheet.height;
    }
    placed.left = left;
    placed.top = top;
    left += placed.width();
    sheet.width = std::max(sheet.width, left);
    sheet.height = std::max(sheet.height, top + placed.height());
  }
  sheet.width = padded_side(sheet.width);
  sheet.height = padded_side(sheet.height);
  sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height);
  sheet.area = {0, 0, points(sheet.width), points(sheet.height)};
  return sheet;
}

void paste(const Placed& placed, Image& sheet) {
  auto coverage = placed.glyph.coverage.begin();
  for (int y = 0; y < placed.glyph.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(placed.top + kMargin + y) * sheet.width + placed.left + kMargin;
    // Copies the coverage into all four channels, which is premultiplied white: 0x80 becomes
    // 0x80808080.
    for (int x = 0; x < placed.glyph.width; ++x) sheet.pixels[row + x] = *coverage++ * 0x01010101U;
  }
}

}  // namespace

GlyphSheet::GlyphSheet(const Font& font, std::u32string_view text, GlyphStyle style) {
  style.size *= kPixelsPerPoint;
  style.spread *= kPixelsPerPoint;
  std::map<char32_t, Placed> glyphs;
  for (const char32_t character : text) {
    if (!glyphs.contains(character)) glyphs[character].glyph = font.render(character, style);
  }

  Image sheet = arrange(glyphs);
  for (const auto& [character, placed] : glyphs) {
    paste(placed, sheet);
    // Uses the padded height, so it must follow arrange. On a sheet 100 pixels high, a glyph at
    // top 10 with height 30 starts 60 pixels, or 30 points, from the bottom.
    const Rect part{points(placed.left), points(sheet.height - placed.top - placed.height()), points(placed.width()),
                    points(placed.height())};
    const Vec2 origin{part.x + points(kMargin - placed.glyph.left), part.top() - points(kMargin + placed.glyph.top)};
    cells_[character] = {part, origin};
  }
  // Read before the sheet is moved into the function below, which keeps it and returns a copy at
  // each call.
  const Size size{sheet.area.width, sheet.area.height};
  texture_.emplace(size, [sheet = std::move(sheet)](Shrink) { return sheet; });
}

void GlyphSheet::draw(Canvas& canvas, char32_t character, const Transform& pen, Color color) {
  // A character that was not in the text makes this throw.
  const Cell& cell = cells_.at(character);
  if (texture_) canvas.draw({&*texture_, cell.part, pen * translation(-cell.origin), color});
}

}  // namespace engine
