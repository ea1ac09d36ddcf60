#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

// An effect from a particle file. It runs from its creation, hidden or not, and its particles follow its parent and its
// own scale and rotation.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(std::string_view file);
  ~ParticleSystem() override;

  const std::string& file() const;
  // No more are born; the live ones finish.
  void stop();
  // Emits for the whole duration again. Called every step, it still shows particles.
  void restart();
  bool emitting() const;
  // -1 is without end.
  void set_duration(Seconds duration);
  void set_texture(std::string_view image);
  void set_colors(Color start, Color end);

  void tick() override;
  void draw(Canvas& canvas, const Transform& to_screen) const override;
  void add_pictures(std::vector<Texture*>& pictures) const override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
