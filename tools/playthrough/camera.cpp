/*
 * Saves pictures of the running game when its trace tells of something to show. An event may put a
 * subject in a queue with the time it is due, and the first step to reach that time draws the
 * scene, saves it whole and keeps a thumbnail. The closing call lays the thumbnails out on one
 * sheet, so it belongs after the last step; pictures not yet due by then are left out.
 */
#include "playthrough/camera.h"

#include <cctype>

#include "engine/application.h"

namespace playthrough {
namespace {

constexpr int kThumbWidth = 256;
constexpr int kThumbHeight = 192;
constexpr int kColumns = 8;
constexpr int kChannels = 4;

Bitmap blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels, 255)};
}

std::size_t offset(const Bitmap& bitmap, int x, int y) {
  return (static_cast<std::size_t>(y) * bitmap.width + x) * kChannels;
}

// Each pixel is the mean of a grid of samples.
Bitmap thumbnail(const Bitmap& picture) {
  constexpr int kGrid = 4;
  Bitmap small = blank(kThumbWidth, kThumbHeight);
  for (std::size_t i = 0; i < small.pixels.size(); ++i) {
    const int x = static_cast<int>(i / kChannels % kThumbWidth);
    const int y = static_cast<int>(i / kChannels / kThumbWidth);
    int sum = 0;
    for (int sample = 0; sample < kGrid * kGrid; ++sample) {
      // Scales before dividing, so that the last sample stays inside the picture. From one 1024
      // wide, thumbnail pixel 1 takes columns 4 to 7; from a narrower one, samples repeat.
      const int from_x = (x * kGrid + sample % kGrid) * picture.width / (kThumbWidth * kGrid);
      const int from_y = (y * kGrid + sample / kGrid) * picture.height / (kThumbHeight * kGrid);
      sum += picture.pixels[offset(picture, from_x, from_y) + i % kChannels];
    }
    small.pixels[i] = static_cast<std::uint8_t>(sum / (kGrid * kGrid));
  }
  return small;
}

std::string file_name(std::size_t number, const std::string& subject) {
  // Number 7 of "step drag" becomes 0007-step-drag.png, which sorts in the order of shooting.
  std::string name = std::to_string(10000 + number).substr(1) + "-" + subject;
  std::ranges::replace_if(
      name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '-');
  return name + ".png";
}

}  // namespace

Bitmap screenshot() {
  host::draw();
  return renderer::read_pixels(view::frame_size());
}

void Camera::on_event(const TraceEvent& event) {
  if (event.name == "gesture") gesture_ = field<std::string>(event, "name");
  if (event.name == "scene") shoot_in(1.5, field<std::string>(event, "name"));
  if (event.name == "room") shoot_in(6, "intro");
  if (event.name != "mark") return;

  const auto& what = field<std::string>(event, "what");
  if (what == "end") {
    shoot(what);
  } else if (what == "work" || what == "step") {
    shoot_in(what == "work" ? 0.9 : 0.5, what + " " + gesture_);
  } else {
    // Late enough for a hint's hand to be on its way, and before the player follows it.
    shoot_in(what == "hint" ? 0.2 : 1, what);
  }
}

void Camera::after_step() {
  while (!due_.empty() && due_.begin()->first <= director().time()) shoot(due_.extract(due_.begin()).mapped());
}

void Camera::shoot_in(Seconds delay, const std::string& subject) {
  // A subject still waiting keeps its first time: asked for at 10 and again at 10.2 with a delay
  // of 0.5, it is shot once, at 10.5.
  const bool already_due = std::ranges::any_of(due_, [&](const auto& shot) { return shot.second == subject; });
  if (!already_due) due_.emplace(director().time() + delay, subject);
}

void Camera::shoot(const std::string& subject) {
  const Bitmap picture = screenshot();
  // Once false, this stays false, but later pictures are still saved.
  all_written_ &= picture.save_png(folder_ / file_name(thumbnails_.size() + 1, subject));
  thumbnails_.push_back(thumbnail(picture));
}

bool Camera::finish() {
  const int count = static_cast<int>(thumbnails_.size());
  // Rounds up to whole rows: 9 pictures take 2, and none still gives one blank row.
  Bitmap sheet = blank(kColumns * kThumbWidth, std::max(1, (count + kColumns - 1) / kColumns) * kThumbHeight);
  for (int i = 0; i < count; ++i) {
    for (int row = 0; row < kThumbHeight; ++row) {
      std::copy_n(&thumbnails_[i].pixels[offset(thumbnails_[i], 0, row)], kThumbWidth * kChannels,
                  &sheet.pixels[offset(sheet, i % kColumns * kThumbWidth, i / kColumns * kThumbHeight + row)]);
    }
  }
  return sheet.save_png(folder_ / "sheet.png") && all_written_;
}

}  // namespace playthrough
