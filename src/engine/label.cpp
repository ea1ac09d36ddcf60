#include "engine/label.h"

#include <algorithm>
#include <bit>

#include "engine/graphics/glyph_sheet.h"

namespace engine {
namespace {

// How much bold thickens a stroke on each side, as a share of the size.
constexpr float kBoldSpread = 0.01f;

std::u32string decode_utf8(std::string_view text) {
  std::u32string characters;
  for (const char each : text) {
    const auto byte = static_cast<std::uint8_t>(each);
    if ((byte & 0xc0) == 0x80 && !characters.empty()) {
      characters.back() = characters.back() << 6 | (byte & 0x3f);
    } else {
      characters.push_back(byte & 0x7f >> std::countl_one(byte));
    }
  }
  return characters;
}

bool is_blank(char32_t character) { return character <= U' '; }

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  // Without the blanks at its end.
  float width = 0;
};

// Breaks at the last blank that fits, or in mid-word if the word is wider than a line. A limit of 0 is none.
Line break_line(std::u32string_view text, const std::vector<float>& advances, std::size_t begin, float limit) {
  Line line{begin, begin};
  std::optional<Line> to_last_blank;
  float pen = 0;
  for (std::size_t i = begin; i < text.size(); ++i) {
    pen += advances[i];
    if (!is_blank(text[i])) {
      if (limit > 0 && pen > limit && i > begin) return to_last_blank.value_or(line);
      line.width = pen;
    }
    line.end = i + 1;
    if (text[i] == U'\n') break;
    if (is_blank(text[i])) to_last_blank = line;
  }
  return line;
}

}  // namespace

// A text in a font: its measures, and its glyphs once something draws them.
class Label::Type {
 public:
  Type(const Font& font, std::u32string text, const TextStyle& style)
      : font_(font),
        text_(std::move(text)),
        face_style_{style.size, style.bold ? style.size * kBoldSpread : 0, style.italic},
        edge_style_{style.size, face_style_.spread + style.outline, style.italic} {}

  const std::u32string& text() const { return text_; }
  float line_height() const { return font_.line_height() * face_style_.size; }
  // Where a character's baseline starts, in its box.
  Vec2 origin() const { return {padding() / 2, line_height() - font_.ascent() * face_style_.size}; }

  // How far the pen moves on from each character.
  std::vector<float> advances() const {
    std::vector<float> all;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      const float kerning = i + 1 < text_.size() ? font_.kerning(text_[i], text_[i + 1]) : 0;
      all.push_back((font_.advance(text_[i]) + kerning) * face_style_.size + padding());
    }
    return all;
  }

  GlyphSheet& faces() { return faces_ ? *faces_ : faces_.emplace(font_, text_, face_style_); }
  // The same, grown by the outline.
  GlyphSheet& edges() { return edges_ ? *edges_ : edges_.emplace(font_, text_, edge_style_); }

 private:
  // Room for bold strokes and for the outline, which neighbours share.
  float padding() const { return face_style_.spread + edge_style_.spread; }

  const Font& font_;
  std::u32string text_;
  GlyphStyle face_style_;
  GlyphStyle edge_style_;
  std::optional<GlyphSheet> faces_;
  std::optional<GlyphSheet> edges_;
};

// The face of one character, in its own colour. Its box is its advance by the height of a line.
class Label::Letter : public Node {
 public:
  Letter(std::shared_ptr<Type> type, char32_t character, const Rect& box)
      : type_(std::move(type)), character_(character) {
    set_anchor({0.5f, 0.5f});
    set_size({box.width, box.height});
    set_position(box.centre());
  }

  void draw(Canvas& canvas, const Transform& to_screen) const override {
    if (opacity() > 0) type_->faces().draw(canvas, character_, pen(to_screen), faded(color(), opacity()));
  }

  void draw_edge(Canvas& canvas, const Transform& label_to_screen, Color color) const {
    if (!visible() || opacity() == 0) return;
    type_->edges().draw(canvas, character_, pen(label_to_screen * to_parent_transform()), faded(color, opacity()));
  }

 private:
  Transform pen(const Transform& to_screen) const { return to_screen * translation(type_->origin()); }

  std::shared_ptr<Type> type_;
  char32_t character_;
};

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
  set_anchor({0.5f, 0.5f});
  set_size(style_.box);
  lay_out();
}

void Label::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  for (Letter* letter : letters_) {
    if (letter) letter->remove();
  }
  letters_.clear();
  lay_out();
}

Node* Label::letter(std::size_t index) const { return index < letters_.size() ? letters_[index] : nullptr; }

void Label::set_opacity(int opacity) {
  Node::set_opacity(opacity);
  for (Letter* letter : letters_) {
    if (letter) letter->set_opacity(opacity);
  }
}

// All the shadows, then all the outlines, so that neither lies over the letter before. The faces follow, as children.
void Label::draw(Canvas& canvas, const Transform& to_screen) const {
  const auto draw_edges = [&](Vec2 offset, Color color) {
    for (const Letter* letter : letters_) {
      if (letter) letter->draw_edge(canvas, to_screen * translation(offset), color);
    }
  };
  if (style_.shadow) draw_edges(*style_.shadow, kBlack);
  if (style_.outline > 0) draw_edges({}, style_.outline_color);
}

void Label::lay_out() {
  const Font* font = Font::load(style_.font);
  if (!font) return;
  const auto type = std::make_shared<Type>(*font, decode_utf8(text_), style_);
  const std::u32string& text = type->text();
  const std::vector<float> advances = type->advances();
  const float line_height = type->line_height();

  std::vector<Line> lines;
  Size needed;
  for (std::size_t begin = 0; begin < text.size(); begin = lines.back().end) {
    lines.push_back(break_line(text, advances, begin, style_.box.width));
    needed = {std::max(needed.width, lines.back().width), needed.height + line_height};
  }
  set_size({style_.box.width > 0 ? style_.box.width : needed.width,
            style_.box.height > 0 ? style_.box.height : needed.height});

  // Lines that would overflow the box close up, though never so far that they touch.
  const float spare = size().height - needed.height;
  const auto gaps = static_cast<float>(std::max<std::size_t>(lines.size(), 2) - 1);
  const float pitch = std::min(line_height, std::max(line_height + spare / gaps, style_.size));

  letters_.resize(text.size());
  float y = size().height - line_height;
  for (const Line& line : lines) {
    float x = 0;
    for (std::size_t i = line.begin; i < line.end; x += advances[i++]) {
      if (is_blank(text[i])) continue;
      letters_[i] = add<Letter>(type, text[i], Rect{x, y, advances[i], line_height});
      letters_[i]->set_color(style_.color);
      letters_[i]->set_opacity(opacity());
    }
    y -= pitch;
  }
}

}  // namespace engine
