#include "engine/render/gl/Rehearsal.h"

namespace bw {

Rehearsal::Rehearsal(Device& device) : _device(device) {
    // This also leaves a shadow map bound for the acts that read one.
    _acts.emplace_back([this](const Destination&) {
        _shadows.AddCaster(Speck());
        glEnable(GL_DEPTH_TEST);
        _shadows.Draw(_device);
    });
    for (const bool shadows : {false, true}) {
        AddMeshActs({.shadows = shadows});
        AddMeshActs({.blended = true, .shadows = shadows});
    }
    AddMeshActs({.shader = MeshShader::Water});

    const QuadStyle sprite{.sprite = _sprite.get()};
    const QuadStyle glyph{.distanceField = _glyphs.get()};
    AddQuadActs({sprite});
    AddQuadActs({glyph});
    AddQuadActs({sprite, glyph});
    _acts.emplace_back([this](const Destination& screen) {
        if (_device.quality.smoothEdges) {
            _device.smoother.Apply(_device, screen, {Vec2(0), Vec2(1)});
        }
    });
}

/// Once instanced and once merged.
void Rehearsal::AddMeshActs(const Surface& surface) {
    for (const std::size_t instancedCalls : {1U, 0U}) {
        _acts.emplace_back([this, surface, instancedCalls](const Destination& screen) {
            MeshDraw draw = Speck();
            draw.surface = surface;
            _batch.Clear();
            _batch.Add(draw);
            screen.Bind();
            glEnable(GL_DEPTH_TEST);
            _batch.Draw(_device, MeshBatch::Pass::Color, instancedCalls);
        });
    }
}

/// Once in the world and once on top of it.
void Rehearsal::AddQuadActs(const std::vector<QuadStyle>& styles) {
    for (const bool onTop : {false, true}) {
        _acts.emplace_back([this, styles, onTop](const Destination& screen) {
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

MeshDraw Rehearsal::Speck() {
    return {{_mesh, nullptr, Mat4(1), Color{}}, _device.store};
}

} // namespace bw
