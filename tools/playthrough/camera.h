#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "playthrough/driver.h"

namespace playthrough {

// Draws the running scene.
Bitmap screenshot();

// Takes a picture of every new scene, every hint, every tool at work and every finished step.
class Camera : public Watcher {
 public:
  explicit Camera(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void on_event(const TraceEvent& event) override;
  void after_step() override;
  // Writes sheet.png, with all the pictures small. Returns whether every file could be written.
  bool finish();

 private:
  void shoot_in(Seconds delay, const std::string& subject);
  void shoot(const std::string& subject);

  std::filesystem::path folder_;
  std::multimap<Seconds, std::string> due_;
  std::string gesture_;
  std::vector<Bitmap> thumbnails_;
  bool all_written_ = true;
};

}  // namespace playthrough
