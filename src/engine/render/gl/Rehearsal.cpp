/*
 * Builds a queue of small draws, each meant to use one combination of shader, blending, texture
 * kind and target. The constructor only queues them; each Step runs one, with the destination it
 * is given. The acts share one batch and one paint list, so they reset these before adding to
 * them. The mesh is a triangle whose three indices are the same, which makes a real draw call but
 * covers no pixel.
 */
#include "engine/render/gl/Rehearsal.h"

#include <array>

namespace bw {
namespace {

/// Drivers compile apart for textures whose sides are powers of two and for those whose sides are not.
constexpr std::array PictureSides{2, 3};

} // namespace

// The acts capture this object's address, so it has to stay where it was built.
Rehearsal::Rehearsal(Device& device) : _device(device) {
    // This also leaves a shadow map bound for the acts that read one.
    _acts.emplace_back([this](const Destination&) {
        MeshDraw speck = Speck();
        speck.mesh = &_device.store.GetCaster(_mesh);
        _shadows.AddCaster(speck);
        glEnable(GL_DEPTH_TEST);
        _shadows.Draw(_device);
    });
    // Each shader gets 8 screen acts (shadows or not, blended or not, instanced or merged) and 4
    // picture acts (two sides, blended or not), so 36 for the three.
    for (const MeshShader shader : {MeshShader::Plain, MeshShader::Textured, MeshShader::Fill}) {
        for (const bool shadows : {false, true}) {
            AddMeshActs({.shader = shader, .shadows = shadows});
            AddMeshActs({.shader = shader, .blended = true, .shadows = shadows});
        }
        for (const int side : PictureSides) {
            AddPictureAct({.shader = shader}, side);
            AddPictureAct({.shader = shader, .blended = true}, side);
        }
    }
    AddMeshActs({.shader = MeshShader::Water});

    const QuadStyle sprite{.sprite = _sprite.get()};
    const QuadStyle glyph{.distanceField = _glyphs.get()};
    AddQuadActs({sprite});
    AddQuadActs({glyph});
    // Two styles in one list can join into a draw that reads both textures, which neither does
    // alone.
    AddQuadActs({sprite, glyph});
    for (const Sprite* other : {_picture.get(), _pattern.get(), _view.get()}) {
        AddQuadActs({QuadStyle{.sprite = other}});
    }
    _acts.emplace_back([this](const Destination& screen) {
        // The quality is read when the act runs, not when it is queued.
        if (_device.quality.smoothEdges) {
            _device.smoother.Apply(_device, screen, {Vec2(0), Vec2(1)});
        }
    });
}

/// Once instanced and once merged.
void Rehearsal::AddMeshActs(const Surface& surface) {
    for (const std::size_t instancedCalls : {1U, 0U}) {
        _acts.emplace_back([this, surface, instancedCalls](const Destination& screen) {
            _batch.Clear();
            _batch.Add(Speck(surface));
            screen.Bind();
            glEnable(GL_DEPTH_TEST);
            _batch.Draw(_device, MeshBatch::Pass::Color, instancedCalls);
        });
    }
}

void Rehearsal::AddPictureAct(const Surface& surface, int side) {
    _acts.emplace_back([this, surface, side](const Destination&) {
        // The target lives only as long as the act. Reading it back also runs the resolve, and the
        // image itself is dropped.
        const RenderTarget target(side, side, PictureSamples);
        _batch.Clear();
        _batch.Add(Speck(surface));
        target.GetDestination().Bind();
        glEnable(GL_DEPTH_TEST);
        _batch.Draw(_device, MeshBatch::Pass::Color, 1);
        target.Read();
    });
}

/// Once in the world and once on top of it.
void Rehearsal::AddQuadActs(const std::vector<QuadStyle>& styles) {
    for (const bool onTop : {false, true}) {
        _acts.emplace_back([this, styles, onTop](const Destination& screen) {
            // Begin resets the on-top flag, so SetOnTop has to come after it.
            _paint.Begin({.lens = {.orthographic = true}});
            _paint.SetOnTop(onTop);
            for (const QuadStyle& style : styles) {
                _paint.AddQuad(style, {});
            }
            screen.Bind();
            _paint.Draw(screen);
        });
    }
}

// Without a surface the draw keeps the one that MeshDraw's constructor chose, as the shadow act
// does.
MeshDraw Rehearsal::Speck(const std::optional<Surface>& surface) {
    MeshDraw draw({_mesh, nullptr, Mat4(1), Color{}}, _device.store);
    if (surface) {
        draw.surface = *surface;
        // Tiling patterns are the textures that meshes have.
        if (surface->shader == MeshShader::Textured) {
            draw.surface.texture = _device.store.Get(*_tiles);
        }
    }
    return draw;
}

} // namespace bw
