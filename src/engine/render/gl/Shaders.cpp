/*
 * Builds the GL programs up front, from one shared prelude and sets of defines, and then switches
 * between them while drawing. `Link` compiles a variant and fixes its sampler units and uniform
 * block once, so that `Program::Use` has only to select the program and set `uSurface`. The mesh
 * and quad variants sit in two vectors, whose order the constructor and the `Use` methods must
 * agree on. `SetFrame` fills the one uniform block that the programs share.
 */
#include "engine/render/gl/Shaders.h"

#include "engine/Errors.h"
#include "engine/platform/Folders.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace bw {
namespace {

// `Link` ties a program's block to this point and `SetFrame` puts the buffer there, so both must
// use the same number.
constexpr GLuint FrameBinding = 0;

std::string ReadSource(const std::string& file) {
    const std::filesystem::path path = AssetFolder() / "shaders" / file;
    std::ifstream stream(path);
    if (!stream) {
        throw StartupError("cannot read " + path.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Throws the object's log, on one line, unless it has the status.
template <auto GetValue, auto GetLog>
void Require(GLuint object, GLenum status, const std::string& what) {
    GLint ok = GL_FALSE;
    GetValue(object, status, &ok);
    if (ok == GL_TRUE) {
        return;
    }
    std::array<char, 1024> log{};
    GetLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    // The array starts zeroed and only newlines are replaced, so the text still ends in a zero; a
    // log of more than 1023 characters is cut off.
    std::ranges::replace(log, '\n', ' ');
    throw StartupError("shader " + what + ": " + log.data());
}

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& head) {
    const std::string source = head + "\n#line 1\n" + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Require<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS, file);
    glAttachShader(program, shader);
    // This only marks it for deletion: GL keeps an attached shader until its program is deleted.
    glDeleteShader(shader);
}

std::string DefineIf(bool wanted, const std::string& name) {
    return wanted ? "#define " + name + "\n" : "";
}

} // namespace

void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0 + ColorUnit);
}

Shaders::Shaders(bool fineShadows) : _prelude(ReadSource("frame.glsl")) {
    // The names must follow the order of `MeshShader`, each without shadows and then with: Fill
    // with shadows is entry 2 * 2 + 1 = 5.
    for (const char* shader : {"PLAIN", "TEXTURED", "FILL", "WATER"}) {
        for (const bool shadows : {false, true}) {
            _mesh.push_back(Link(
                "mesh", "mesh", DefineIf(true, shader) + DefineIf(shadows, "SHADOWS") + DefineIf(fineShadows, "FINE")));
        }
    }
    // Sprites vary slowest: glyphs without sprites are entry 1, sprites without glyphs entry 2.
    for (const bool sprites : {false, true}) {
        for (const bool glyphs : {false, true}) {
            _quads.push_back(Link("quad", "quad", DefineIf(sprites, "SPRITES") + DefineIf(glyphs, "GLYPHS")));
        }
    }
    _shadow = Link("shadow", "shadow", "");
    _sky = Link("screen", "sky", "");
    _smoothing = Link("screen", "smooth", "");
}

Shaders::~Shaders() {
    for (const Program& program : _mesh) {
        glDeleteProgram(program.name);
    }
    for (const Program& program : _quads) {
        glDeleteProgram(program.name);
    }
    glDeleteProgram(_shadow.name);
    glDeleteProgram(_sky.name);
    glDeleteProgram(_smoothing.name);
}

Shaders::Program Shaders::Link(const std::string& vertex, const std::string& name, const std::string& defines) const {
    const std::string head = "#version 300 es\n" + defines + _prelude;
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertex + ".vert", head);
    Attach(program, GL_FRAGMENT_SHADER, name + ".frag", head);
    glLinkProgram(program);
    Require<glGetProgramiv, glGetProgramInfoLog>(program, GL_LINK_STATUS, name);

    // `glUniform1i` acts on the program in use. A sampler that the program lacks has location -1,
    // which GL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), ColorUnit);
    glUniform1i(glGetUniformLocation(program, "uGlyphs"), GlyphUnit);
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), ShadowUnit);
    // A program that does not use the block has no index for it, and binding that would be a GL
    // error.
    if (const GLuint block = glGetUniformBlockIndex(program, "Frame"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, FrameBinding);
    }
    return {program, glGetUniformLocation(program, "uSurface")};
}

void Shaders::Program::Use(const Vec4& value) const {
    glUseProgram(name);
    glUniform4f(surface, value.x, value.y, value.z, value.w);
}

void Shaders::SetFrame(const FrameUniforms& frame) const {
    StreamBuffer(GL_UNIFORM_BUFFER, _frame, std::span(&frame, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, FrameBinding, _frame);
}

void Shaders::UseMesh(MeshShader shader, bool shadows, const Vec4& surface) const {
    _mesh[static_cast<std::size_t>(shader) * 2 + (shadows ? 1 : 0)].Use(surface);
}

void Shaders::UseQuads(bool sprites, bool glyphs, bool fogged) const {
    // The second component carries the fog switch.
    _quads[(sprites ? 2U : 0U) + (glyphs ? 1U : 0U)].Use({0, fogged ? 1 : 0, 0, 0});
}

void Shaders::UseShadow() const {
    _shadow.Use();
}

void Shaders::UseSky() const {
    _sky.Use();
}

void Shaders::UseSmoothing(const Vec2& pixel) const {
    _smoothing.Use({pixel, 0, 0});
}

} // namespace bw
