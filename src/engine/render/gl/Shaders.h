#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bw {

/// What every shader knows of the picture being drawn. Mirrors, and is explained in, assets/shaders/frame.glsl.
struct FrameUniforms {
    Mat4 viewProjection{1};
    Mat4 shadowProjection{1};
    Vec4 depthPlane{0};
    Vec4 eye{0};
    Vec4 toSun{0};
    Vec4 sunColor{0};
    Vec4 skyLight{0};
    Vec4 groundLight{0};
    Vec4 horizonColor{0};
    Vec4 zenithColor{0};
    Vec4 skyPlane{0};
    Vec4 fades{0};
    Vec4 shadowTexel{0};
};

/// Opaque meshes are drawn in this order; water is last because most of it is hidden.
enum class MeshShader : std::uint8_t { Plain, Textured, Fill, Water };

/// The texture units that the shaders' samplers read.
enum TextureUnit : GLenum { ColorUnit, GlyphUnit, ShadowUnit };

/// Leaves the colour unit active, which the rest of the renderer assumes.
void BindTexture(TextureUnit unit, GLuint texture);

/// Every shader program, compiled from assets/shaders on construction; throws StartupError if one fails.
class Shaders {
public:
    explicit Shaders(bool fineShadows);
    ~Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    void SetFrame(const FrameUniforms& frame) const;

    /// `surface` is the shader's uSurface.
    void UseMesh(MeshShader shader, bool shadows, const Vec4& surface) const;
    void UseQuads(bool sprites, bool glyphs, bool fogged) const;
    void UseShadow() const;
    void UseSky() const;
    /// `pixel` is the size of one in texture coordinates.
    void UseSmoothing(const Vec2& pixel) const;

private:
    struct Program {
        GLuint name = 0;
        GLint surface = -1;

        void Use(const Vec4& value = Vec4(0)) const;
    };

    Program Link(const std::string& vertex, const std::string& name, const std::string& defines) const;

    std::string _prelude;
    std::vector<Program> _mesh;
    std::vector<Program> _quads;
    Program _shadow;
    Program _sky;
    Program _smoothing;
    GlBuffer _frame;
};

} // namespace bw
