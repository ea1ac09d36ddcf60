// A typeface from the asset folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;

namespace engine {

// How a character is to be drawn. Lengths are pixels.
struct GlyphStyle {
  float size = 0;
  // How much to thicken it by, on every side.
  float spread = 0;
  bool italic = false;
};

struct Glyph {
  int width = 0;
  int height = 0;
  // Its top-left corner from the pen, with y up.
  int left = 0;
  int top = 0;
  // Top row first.
  std::vector<std::uint8_t> coverage;
};

class Font {
 public:
  // Null for a missing or broken file, which is logged. A font stays loaded.
  static const Font* load(std::string_view name);

  // For a size of 1.
  float ascent() const;
  float line_height() const;
  float advance(char32_t character) const;
  float kerning(char32_t left, char32_t right) const;

  Glyph render(char32_t character, const GlyphStyle& style) const;

 private:
  struct CloseFace {
    void operator()(FT_FaceRec_* face) const;
  };

  float in_ems(long font_units) const;

  // The face reads from this for as long as it is open.
  std::string file_;
  std::unique_ptr<FT_FaceRec_, CloseFace> face_;
};

}  // namespace engine
