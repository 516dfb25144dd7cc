#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Device.h"

namespace bw {

/// Quads that go in one draw call. A texture is 0 while none of them needs one.
struct QuadRun {
    GLuint sprites = 0;
    GLuint glyphs = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    /// Whether nothing shows through; only told of a single polygon.
    bool opaque = false;
};

/// The vertices of all the quads of one picture. Its memory is kept from frame to frame.
class QuadBuffer {
public:
    QuadBuffer();

    void Clear();
    /// Adds a fan of at least three corners, and returns the run that holds just it; empty if its sprite is not painted
    /// yet.
    std::optional<QuadRun> Add(GpuStore& store, const QuadStyle& style, std::span<const QuadVertex> corners);

    void Upload() const;
    void Draw(Device& device, const QuadRun& run, bool fogged) const;

private:
    struct Packed {
        Vec3 position;
        Vec2 uv;
        Pixel color;
        Vec4 style;
    };

    std::vector<Packed> _vertices;
    std::vector<std::uint32_t> _indices;
    GlVertexArray _array;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
};

} // namespace bw
