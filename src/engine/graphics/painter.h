// Turns a canvas into GL calls, as few and over as few pixels as it can.
#pragma once

#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/graphics/gl.h"

namespace engine {

class Painter {
 public:
  Painter();

  bool usable() const { return plain_.linked() && masked_.linked(); }
  // Waits for any picture that shows and is not ready.
  void paint(const Canvas& canvas, Size frame);
  int draw_calls() const { return static_cast<int>(batches_.size()); }

 private:
  // What is left to paint of a stamp.
  struct Piece {
    const Stamp* stamp;
    const Clip* clip;
    Rect part;
    Rect screen_box;
    // Nothing shows through it.
    bool solid;
  };

  struct Vertex {
    Vec2 position;
    Vec2 in_texture;
    Color tint;
  };

  // What the triangles of one draw call have in common.
  struct Setting {
    const Texture* texture;
    // Null unless it has a mask.
    const Clip* masked_by;
    bool blended;

    bool operator==(const Setting&) const = default;
  };

  struct Batch {
    Setting setting;
    GLsizei vertex_count = 0;
  };

  void choose_pieces(const Canvas& canvas);
  void add_triangles(const Piece& piece);
  void apply(const Setting& setting) const;
  void send() const;

  gl::Program plain_;
  gl::Program masked_;
  // These keep their room from frame to frame.
  std::vector<Piece> pieces_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
