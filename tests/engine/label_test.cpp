/*
 * Checks how text is laid out and painted, by asking the label for its letters' boxes and by
 * measuring the ink in a drawn frame. The fixture copies a real font into the test's folder, and
 * add_label gives each label that font at size 60 in the middle of the screen.
 */
#include "engine/label.h"

#include "engine/files.h"
#include "engine/screen.h"

namespace engine {
namespace {

class Labels : public Screen {
 protected:
  Labels() { std::filesystem::copy_file(files::default_asset_folder() + "/arlrdbd.ttf", folder_ + "/face.ttf"); }

  // Font and size in the given style are overwritten, so callers set only the rest.
  static Label* add_label(const std::string& text, TextStyle style) {
    style.font = "face.ttf";
    style.size = 60;
    auto* label = scene().add<Label>(text, style);
    label->set_position(kScreenCentre);
    return label;
  }

  Rect painted_by(const TextStyle& style, Color color) {
    Label* label = add_label("l", style);
    draw();
    label->remove();
    // The label has gone, but the frame drawn with it is still there to be measured.
    return painted(color);
  }
};

TEST_F(Labels, OneLetterShowsWhileTheLabelIsClear) {
  Label* label = add_label("To do", {});
  label->set_opacity(0);
  draw();
  EXPECT_THAT(painted(kWhite), IsBox({}));
  // Index 2 is the space, which has no letter, and index 5 is past the end of the text.
  EXPECT_EQ(label->letter(2), nullptr);
  EXPECT_EQ(label->letter(5), nullptr);

  Node* letter = label->letter(3);
  letter->set_opacity(255);
  letter->set_color(kRed);
  draw();
  const Rect ink = painted(kRed);
  EXPECT_GT(ink.height, 35);
  EXPECT_TRUE(letter->screen_box().contains({ink.x, ink.y}));
  EXPECT_TRUE(letter->screen_box().contains({ink.right(), ink.top()}));

  label->set_opacity(255);
  draw();
  // A letter with its own colour does not split the label into several draws.
  EXPECT_EQ(renderer::draw_calls(), 1);
}

TEST_F(Labels, LinesBreakBetweenWordsOrInAWordTooLong) {
  const Label* label = add_label("mend the mmmmmmmm", {.box = {200, 400}});
  // Counting includes spaces, so index 5 is the t of "the" and index 9 the first m of the long
  // word.
  const auto box = [&label](std::size_t index) { return label->letter(index)->bounding_box(); };
  EXPECT_EQ(label->size(), (Size{200, 400}));
  EXPECT_NEAR(box(0).top(), 400, 0.01);
  EXPECT_NEAR(box(5).x, 0, 0.01);
  EXPECT_NEAR(box(5).top(), box(0).y, 0.01);
  EXPECT_NEAR(box(9).x, 0, 0.01);
  // The long word is wider than the box, so it breaks inside and each m stays within 200.
  for (std::size_t i = 9; i < 17; ++i) EXPECT_LE(box(i).right(), 200);

  label = add_label("mend the lamp", {.box = {200, 200}});
  EXPECT_NEAR(box(9).y, 0, 0.01) << "three lines close up to fit";
}

TEST_F(Labels, NewTextTakesThePlaceOfTheOld) {
  Label* label = add_label("100", {});
  label->set_text("0");
  draw();
  EXPECT_LT(label->size().width, 45);
  // The shorter text is centred anew on the label's position.
  EXPECT_NEAR(painted(kWhite).centre().x, kScreenCentre.x, 2);
  EXPECT_LT(painted(kWhite).width, label->size().width);
}

TEST_F(Labels, OutlineShadowBoldAndItalic) {
  write_picture("paper.png", {10, 10}, kGreen);
  // Green paper covers the whole screen, so that a black shadow can be told from an empty
  // background.
  scene().add_sprite("paper.png", kScreenCentre, {.scale = 200});
  const Rect plain = painted_by({}, kWhite);
  const auto& [x, y, width, height] = plain;
  // An outline of 4 adds 4 on each side, so the box grows by 8 both ways.
  EXPECT_THAT(painted_by({.outline = 4, .outline_color = kBlue}, kBlue),
              IsBox({x - 4, y - 4, width + 8, height + 8}, 1));
  // Measures the same frame as the line above: the outline surrounds the letter without eating
  // into it.
  EXPECT_THAT(painted(kWhite), IsBox(plain, 2));
  EXPECT_THAT(painted_by({.shadow = Vec2{20, -10}}, kBlack), IsBox({x + 20, y - 10, width, height}));
  EXPECT_GT(painted_by({.bold = true}, kWhite).width, width);
  EXPECT_GT(painted_by({.italic = true}, kWhite).right(), plain.right() + 5);
}

}  // namespace
}  // namespace engine
