#pragma once

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>
#include <cstring>
#include <span>

namespace bw {

/// Owns the name of one GL object, which it makes at once.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    ~GlObject() { Delete(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Replaces a buffer's contents, and leaves it bound to `target`.
template <class Container>
void FillBuffer(GLenum target, GLuint buffer, const Container& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), GL_STATIC_DRAW);
}

/// The same for contents that change every frame. The buffer's storage only ever grows: a software driver takes each
/// new one from the heap, and doing that every frame would fragment it without end.
template <class Container>
void StreamBuffer(GLenum target, GLuint buffer, const Container& items) {
    const std::size_t bytes = std::span(items).size_bytes();
    glBindBuffer(target, buffer);
    if (bytes == 0) {
        return;
    }
    GLint capacity = 0;
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &capacity);
    if (static_cast<std::size_t>(capacity) < bytes) {
        glBufferData(target, static_cast<GLsizeiptr>(std::bit_ceil(bytes)), nullptr, GL_STREAM_DRAW);
    }
    const GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
    if (void* storage = glMapBufferRange(target, 0, static_cast<GLsizeiptr>(bytes), access)) {
        // Only the items' bytes are read. Vectors made to start at zero have copy constructors of their own, and so
        // are not trivially copyable by the letter, but they copy member by member all the same.
        std::memcpy(storage, std::data(items), bytes); // NOLINT(bugprone-undefined-memory-manipulation)
        glUnmapBuffer(target);
    }
}

/// GL takes offsets into buffers as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Feeds an attribute from the bound array buffer. Bytes are read as shares of 255.
inline void PointAttribute(GLuint location, GLint size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

inline void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// Sets how the bound texture is sampled.
inline void SetSampling(GLint minifyFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace bw
