// Small owners of GL objects.
#pragma once

#include <GLES2/gl2.h>

#include <initializer_list>

namespace engine::gl {

// Whether the renderer has a context to draw with.
bool running();
void context_made();
// What was made in the context goes with it, though nodes that own a part of it may live on.
void context_lost();

class TextureObject {
 public:
  TextureObject() = default;
  TextureObject(const TextureObject&) = delete;
  TextureObject& operator=(const TextureObject&) = delete;
  ~TextureObject();

  // Filled, and in the present context.
  bool exists() const;
  // Leaves it bound.
  void fill(GLenum format, int width, int height, const void* pixels);
  void bind() const { glBindTexture(GL_TEXTURE_2D, name_); }

 private:
  GLuint name_ = 0;
  int context_ = 0;
};

class Program {
 public:
  // The attributes are numbered in the order given. A failure is logged.
  Program(const char* vertex_shader, const char* fragment_shader, std::initializer_list<const char*> attributes);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  bool linked() const;
  void use() const { glUseProgram(name_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

}  // namespace engine::gl
