#pragma once

#include <memory>
#include <string_view>

#include "engine/node.h"

namespace engine {

// A figure of pictures on bones, placed by its root bone.
class Skeleton : public Node {
 public:
  Skeleton(std::string_view json_file, std::string_view atlas_file);
  ~Skeleton() override;

  // Plays the animation over and over.
  void play(std::string_view animation, float time_scale = 1);

  void tick() override;
  void draw(Canvas& canvas, const Transform& to_screen) const override;
  void add_pictures(std::vector<Texture*>& pictures) const override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
