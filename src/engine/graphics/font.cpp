/*
 * Opens typefaces with FreeType, measures their characters and draws them as coverage bitmaps.
 * load() keeps each font that opens on a static shelf until the program exits, so the pointers it
 * gives out stay good. Measures are fractions of an em, to be multiplied by the size wanted.
 * render() is const but sets the size of the shared face and draws in its one glyph slot, so two
 * threads must not use a font at once.
 */
#include "engine/graphics/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <cmath>
#include <map>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

// FreeType's 16.16 fixed point.
constexpr FT_Fixed kOne = 0x10000;
// Adds a fifth of the height to x: a point 10 up moves 2 to the right.
constexpr FT_Matrix kSlant{kOne, kOne / 5, 0, kOne};

FT_Pos in_64ths(float pixels) { return std::lround(pixels * 64); }

struct Shelf {
  Shelf() { FT_Init_FreeType(&library); }
  Shelf(const Shelf&) = delete;
  Shelf& operator=(const Shelf&) = delete;
  ~Shelf() {
    // FT_Done_FreeType closes the faces that are still open, so the fonts must go first or their
    // faces would be closed twice.
    fonts.clear();
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
};

}  // namespace

void Font::CloseFace::operator()(FT_Face face) const { FT_Done_Face(face); }

const Font* Font::load(std::string_view name) {
  static Shelf shelf;
  if (const auto found = shelf.fonts.find(name); found != shelf.fonts.end()) return found->second.get();

  std::optional<std::string> file = files::read_asset(name);
  // A failure is not kept, so the next call for this name tries the file again.
  if (!file) {
    log::bad_asset(name, "missing");
    return nullptr;
  }
  auto font = std::make_unique<Font>();
  // Moved into place before the face is opened on it, since moving a string can change where its
  // bytes lie.
  font->file_ = std::move(*file);
  FT_Face face = nullptr;
  FT_New_Memory_Face(shelf.library, reinterpret_cast<const FT_Byte*>(font->file_.data()),
                     static_cast<FT_Long>(font->file_.size()), 0, &face);
  // Owned before it is checked, so that a face that is turned down is closed too.
  font->face_.reset(face);
  if (!face || !FT_IS_SCALABLE(face)) {
    log::bad_asset(name, "not a font");
    return nullptr;
  }
  return shelf.fonts.emplace(name, std::move(font)).first->second.get();
}

float Font::in_ems(long font_units) const {
  // With 2048 units to the em, 1024 units give 0.5.
  return static_cast<float>(font_units) / static_cast<float>(face_->units_per_EM);
}

float Font::ascent() const { return in_ems(face_->ascender); }

float Font::line_height() const { return in_ems(face_->height); }

float Font::advance(char32_t character) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &advance);
  return in_ems(advance);
}

float Font::kerning(char32_t left, char32_t right) const {
  FT_Face face = face_.get();
  FT_Vector kerning{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &kerning);
  return in_ems(kerning.x);
}

Glyph Font::render(char32_t character, const GlyphStyle& style) const {
  FT_Face face = face_.get();
  // At 72 dots per inch a point is a pixel, so the size goes in as 64ths of a pixel: 1.5 becomes
  // 96. The width of 0 means the same as the height.
  if (FT_Set_Char_Size(face, 0, in_64ths(style.size), 72, 72) != 0 ||
      FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  FT_GlyphSlot slot = face->glyph;
  const FT_Pos spread = in_64ths(style.spread);
  // The strength is the growth of the whole outline: a spread of 2 adds 4, and the shift back by 2
  // shares it between both sides.
  FT_Outline_Embolden(&slot->outline, 2 * spread);
  FT_Outline_Translate(&slot->outline, -spread, -spread);  // It grew up and to the right only.
  if (style.italic) FT_Outline_Transform(&slot->outline, &kSlant);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& bitmap = slot->bitmap;
  Glyph glyph{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot->bitmap_left, slot->bitmap_top};
  for (std::ptrdiff_t y = 0; y < glyph.height; ++y) {
    // Rows may be padded, so each starts a pitch after the last and only the glyph's width is
    // copied.
    const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
  }
  return glyph;
}

}  // namespace engine
