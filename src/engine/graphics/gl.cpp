/*
 * Ties each texture to the GL context it was filled in. A counter numbers the contexts as they
 * come, and a texture keeps the number it was filled under, so once that context is lost it counts
 * as absent until the next fill. Programs compile, link and report their own failure, but keep no
 * such number.
 */
#include "engine/graphics/gl.h"

#include <array>
#include <string>

#include "engine/log.h"

namespace engine::gl {
namespace {

// Contexts are numbered from 1; 0 is none.
int contexts_made = 0;
int present_context = 0;

void attach_shader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The GL only marks an attached shader for deletion, so this one lasts as long as the program
  // needs it.
  glDeleteShader(shader);
}

}  // namespace

bool running() { return present_context != 0; }
void context_made() { present_context = ++contexts_made; }
void context_lost() { present_context = 0; }

TextureObject::~TextureObject() {
  if (exists()) glDeleteTextures(1, &name_);
}

bool TextureObject::exists() const { return running() && context_ == present_context; }

void TextureObject::fill(GLenum format, int width, int height, const void* pixels) {
  // A name from a lost context means nothing in the new one, so another is generated. A second
  // fill in the same context reuses the name.
  if (!exists()) glGenTextures(1, &name_);
  context_ = present_context;
  bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

Program::Program(const char* vertex_shader, const char* fragment_shader, std::initializer_list<const char*> attributes)
    : name_(glCreateProgram()) {
  attach_shader(name_, GL_VERTEX_SHADER, vertex_shader);
  attach_shader(name_, GL_FRAGMENT_SHADER, fragment_shader);
  GLuint index = 0;
  // A bound location takes effect only at the next link, so this must come before it.
  for (const char* attribute : attributes) glBindAttribLocation(name_, index++, attribute);
  glLinkProgram(name_);
  if (linked()) return;
  std::array<char, 256> reason{};
  glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
  log::error(std::string("cannot build a shader: ") + reason.data());
}

bool Program::linked() const {
  GLint status = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &status);
  return status == GL_TRUE;
}

}  // namespace engine::gl
