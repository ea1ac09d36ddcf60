/*
 * Turns the stamps of a canvas into batches of triangles and draws them. Each frame it hurries the
 * missing textures, picks the visible pieces, cuts them to shape on the processor, and joins
 * neighbours with equal settings into one draw call. Pieces point into the canvas and batches into
 * its textures and clips, so these must stay in place until the frame is sent. Colours are
 * premultiplied throughout, which lets one blend function serve all stamps.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>

#include "engine/graphics/mask.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
  attribute vec2 position;
  attribute vec2 in_texture;
  attribute vec4 tint;
  uniform vec2 design_size;
  uniform mat3 screen_to_mask;
  varying vec2 texture_point;
  varying vec2 mask_point;
  varying vec4 color;
  void main() {
    gl_Position = vec4(position / design_size * 2.0 - 1.0, 0.0, 1.0);
    texture_point = in_texture;
    mask_point = (screen_to_mask * vec3(position, 1.0)).xy;
    color = tint;
  })";

constexpr const char* kPlainShader = R"(
  precision highp float;
  uniform sampler2D picture;
  varying vec2 texture_point;
  varying vec4 color;
  void main() {
    gl_FragColor = texture2D(picture, texture_point) * color;
  })";

// With inverted at 0 the factor is the mask's coverage a, and at 1 it is 1 - a. All four channels
// are scaled, as premultiplied colour needs.
constexpr const char* kMaskedShader = R"(
  precision highp float;
  uniform sampler2D picture;
  uniform sampler2D mask;
  uniform float inverted;
  varying vec2 texture_point;
  varying vec2 mask_point;
  varying vec4 color;
  void main() {
    gl_FragColor = texture2D(picture, texture_point) * color * abs(inverted - texture2D(mask, mask_point).a);
  })";

// The order must match the names in program_with, since a Program numbers its attributes as
// listed. Both programs share the numbers, so the pointers set in send serve either.
enum Attribute : GLuint { Position, InTexture, Tint };

gl::Program program_with(const char* fragment_shader) {
  return {kVertexShader, fragment_shader, {"position", "in_texture", "tint"}};
}

// Maps a box to the square from 0 to 1.
Transform to_unit(const Rect& box) {
  // For a box that starts at -128 and is 1280 wide, 512 maps to 0.4 + 0.1 = 0.5.
  return {.a = 1 / box.width, .d = 1 / box.height, .tx = -box.x / box.width, .ty = -box.y / box.height};
}

// Light that is added is colour with no alpha, so one blend function serves for both kinds of stamp.
Color premultiplied_tint(const Stamp& stamp) {
  const Color tint = stamp.tint;
  const auto scaled = [&tint](int channel) { return static_cast<std::uint8_t>((channel * tint.a + 127) / 255); };
  return {scaled(tint.r), scaled(tint.g), scaled(tint.b), stamp.additive ? std::uint8_t{0} : tint.a};
}

// A turned or skewed stamp is smaller than the box around it, and a cut one may be, so neither can
// be trusted to hide what lies under that box.
bool fills_its_box(const Stamp& stamp) { return stamp.to_screen.b == 0 && stamp.to_screen.c == 0 && !stamp.cut; }

float area_of(const Rect& box) { return box.width * box.height; }

}  // namespace

Painter::Painter() : plain_(program_with(kPlainShader)), masked_(program_with(kMaskedShader)) {
  if (!usable()) return;
  for (const gl::Program* program : {&plain_, &masked_}) {
    program->use();
    glUniform2f(program->uniform("design_size"), kDesignSize.width, kDesignSize.height);
    // The plain program has no such uniform; its location is then -1, which the GL ignores. The
    // picture's sampler keeps its initial value, unit 0.
    glUniform1i(program->uniform("mask"), 1);
  }
  for (const Attribute attribute : {Position, InTexture, Tint}) glEnableVertexAttribArray(attribute);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glClearColor(0, 0, 0, 1);
}

void Painter::paint(const Canvas& canvas, Size frame) {
  // Most frames have every picture uploaded already, and so ask for nothing.
  std::vector<Texture*> pictures;
  for (const Canvas::Entry& entry : canvas.entries()) {
    if (!entry.stamp.texture->uploaded()) pictures.push_back(entry.stamp.texture);
  }
  if (!pictures.empty()) textures::hurry(std::move(pictures));
  choose_pieces(canvas);
  vertices_.clear();
  batches_.clear();
  for (const Piece& piece : pieces_) add_triangles(piece);

  glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
  glClear(GL_COLOR_BUFFER_BIT);
  send();
}

// Looks from front to back, so that whatever lies under a solid picture, such as the room under a close-up, is left
// out.
void Painter::choose_pieces(const Canvas& canvas) {
  pieces_.clear();
  Rect covered;
  for (std::size_t i = canvas.entries().size(); i-- > 0;) {
    const Canvas::Entry& entry = canvas.entries()[i];
    const Stamp& stamp = entry.stamp;
    const Clip& clip = canvas.clip_of(entry);
    const auto showing = [&](const Rect& part) {
      // Gives the part's box on screen within the clip, or nothing if it is off the clip or hidden
      // by the covered box.
      const std::optional<Rect> box = overlap(stamp.to_screen.apply(part), clip.box);
      return box && !encloses(covered, *box) ? box : std::nullopt;
    };
    // Tested with the stamp's full part before the wait, so a hidden picture never holds up the
    // frame. Once it is loaded, the test is repeated with only its painted area.
    if (!showing(stamp.part)) continue;

    stamp.texture->wait();
    const std::optional<Rect> part = overlap(stamp.part, stamp.texture->area());
    const std::optional<Rect> box = part ? showing(*part) : std::nullopt;
    if (!part || !box) continue;

    const bool solid = stamp.texture->opaque() && stamp.tint.a == 255 && !stamp.additive && !clip.mask;
    pieces_.push_back({&stamp, &clip, *part, *box, solid});
    // Only the largest single box is remembered, since two boxes together are seldom a box.
    if (solid && fills_its_box(stamp) && area_of(*box) > area_of(covered)) covered = *box;
  }
  // They were found front first, but blending needs the back painted first.
  std::reverse(pieces_.begin(), pieces_.end());
}

void Painter::add_triangles(const Piece& piece) {
  const Stamp& stamp = *piece.stamp;
  const std::optional<Transform> to_picture = stamp.to_screen.inverse();
  if (!to_picture) return;
  // Maps y to 1 - y, because images are stored top row first while points count from the bottom.
  constexpr Transform kTopRowFirst{.d = -1, .ty = 1};
  // Read from the right: screen to picture, picture to the unit square of its painted area, then
  // the flip. Corners made by clipping on the screen thus get their texture points with no extra
  // bookkeeping.
  const Transform to_texture = kTopRowFirst * to_unit(stamp.texture->area()) * *to_picture;

  Polygon shape(piece.part);
  // The cut is in the stamp's own coordinates, so it comes before the transform, and the clip box,
  // which is on the screen, after it.
  if (stamp.cut) shape.crop(*stamp.cut);
  shape.transform(stamp.to_screen);
  if (piece.clip->box != kWholeScreen) shape.crop(piece.clip->box);

  // An unmasked clip is left out of the setting, since its box has already been cut into the
  // shape. Stamps with different boxes can then share a draw call.
  const Setting setting{stamp.texture, piece.clip->mask ? piece.clip : nullptr, !piece.solid};
  // Only the last batch may be joined; adding to an earlier one would change the order of
  // painting.
  if (batches_.empty() || batches_.back().setting != setting) batches_.push_back({setting});
  const Color tint = premultiplied_tint(stamp);
  const std::span<const Vec2> corners = shape.corners();
  // A fan around the first corner, which works because the shape is convex. Four corners give
  // triangles 0 1 2 and 0 2 3, and fewer than three give none.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]}) {
      vertices_.push_back({corner, to_texture.apply(corner), tint});
    }
    batches_.back().vertex_count += 3;
  }
}

void Painter::apply(const Setting& setting) const {
  if (const Clip* clip = setting.masked_by) {
    const Transform map = to_unit(Mask::kArea) * clip->screen_to_mask;
    // Column by column, as the GL reads it; GLES 2 cannot transpose a matrix on upload.
    const std::array<float, 9> columns{map.a, map.b, 0, map.c, map.d, 0, map.tx, map.ty, 1};
    masked_.use();
    glUniformMatrix3fv(masked_.uniform("screen_to_mask"), 1, GL_FALSE, columns.data());
    glUniform1f(masked_.uniform("inverted"), clip->inverted ? 1 : 0);
    // Binding acts on the active unit, so the mask is bound on unit 1, and unit 0 must be active
    // again before the picture is bound.
    glActiveTexture(GL_TEXTURE1);
    clip->mask->bind();
    glActiveTexture(GL_TEXTURE0);
  } else {
    plain_.use();
  }
  setting.texture->bind();
  (setting.blended ? glEnable : glDisable)(GL_BLEND);
}

void Painter::send() const {
  if (vertices_.empty()) return;
  const Vertex& start = vertices_.front();
  // The GL reads these straight from vertices_ at each draw, so the vector must not change before
  // the loop ends.
  glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &start.position);
  glVertexAttribPointer(InTexture, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &start.in_texture);
  glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &start.tint);
  GLint first = 0;
  for (const Batch& batch : batches_) {
    apply(batch.setting);
    glDrawArrays(GL_TRIANGLES, first, batch.vertex_count);
    first += batch.vertex_count;
  }
}

}  // namespace engine
