#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

struct TextStyle {
  // A font file in the asset folder.
  std::string font;
  float size = 20;
  Color color = kWhite;
  // Lines wrap at the width, and start at its top left. With no box, the label is as large as its text.
  Size box;
  float outline = 0;
  Color outline_color = kBlack;
  // The offset of a black shadow.
  std::optional<Vec2> shadow;
  bool bold = false;
  bool italic = false;
};

// Text, anchored at its centre.
class Label : public Node {
 public:
  Label(std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  // The node of one character, with a colour and an opacity of its own. Null for a space, and past the end.
  Node* letter(std::size_t index) const;
  // Sets every letter's too.
  void set_opacity(int opacity) override;

  void draw(Canvas& canvas, const Transform& to_screen) const override;

 private:
  class Letter;
  class Type;

  void lay_out();

  std::string text_;
  TextStyle style_;
  std::vector<Letter*> letters_;
};

}  // namespace engine
