#pragma once

#include "engine/sprite.h"

namespace engine {

// The way a ProgressTimer's picture grows as the percentage rises. Clockwise starts at twelve o'clock.
enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise };

// A picture of which only a part shows: cropped, never stretched. Its box is always the whole picture's.
class ProgressTimer : public Sprite {
 public:
  ProgressTimer(std::string_view image, Fill fill) : Sprite(image), fill_(fill) {}

  // 0 at first.
  float percentage() const { return percentage_; }
  // Kept as a 32-bit float from 0 to 100.
  void set_percentage(double percentage);

  void draw(Canvas& canvas, const Transform& to_screen) const override;

 private:
  Fill fill_;
  float percentage_ = 0;
};

}  // namespace engine
