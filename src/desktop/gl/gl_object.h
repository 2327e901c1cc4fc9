#pragma once

#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>

namespace desktop {

/// Owns one OpenGL object. It must not outlive the context.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// An offset into a bound buffer, in the form that OpenGL takes it.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a shader input from the bound array buffer. Whole numbers arrive scaled to 0..1 or -1..1.
inline void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

/// Replaces the content of a buffer with the elements of a vector, and leaves the buffer bound.
void Upload(GLenum target, GLuint buffer, const auto& elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(elements[0])), elements.data(),
                 usage);
}

}  // namespace desktop
