#include "engine/render/gl/PaintList.h"

#include "engine/render/MeshRenderer.h"

namespace bw {
namespace {

/// In overlay pixels. Above this, a draw call costs less than sampling a texture that the quad does not use.
constexpr float LargeQuadArea = 60'000;
constexpr std::size_t InstancedCallsPerModel = 1;

float Area(std::span<const QuadVertex> corners) {
    const Vec3 first = corners[0].position;
    return glm::length(glm::cross(corners[1].position - first, corners[2].position - first));
}

/// Whether two runs' textures of one kind can share a draw call.
bool Compatible(GLuint a, bool aIsLarge, GLuint b, bool bIsLarge) {
    return a == b || (a == 0 && !aIsLarge) || (b == 0 && !bIsLarge);
}

} // namespace

void PaintList::Begin(const View& view) {
    _view = view;
    _onTop = false;
    _steps.clear();
    _quads.Clear();
    _batchesUsed = 0;
}

void PaintList::AddPolygon(const QuadStyle& style, std::span<const QuadVertex> corners) {
    if (corners.size() < 3 || std::ranges::all_of(corners, [](const QuadVertex& v) { return v.color.a <= 0; })) {
        return;
    }
    const QuadRun run = _quads.Add(_device.store, style, corners);
    const bool large = !_owner && Area(corners) > LargeQuadArea;
    Step* last = LastStep(Step::Kind::Quads);
    if (!last || !Join(*last, run, large)) {
        _steps.push_back({.kind = Step::Kind::Quads, .onTop = _onTop, .quads = run, .large = large});
    }
}

void PaintList::AddMesh(const Mesh& mesh, const Material* material, const Mat4& matrix, const Color& color) {
    if (_owner) {
        _owner->AddLooseMesh({mesh, material, matrix, color});
    }
}

void PaintList::AddBlended(const MeshDraw& draw) {
    Step* last = LastStep(Step::Kind::Meshes);
    (last ? *last : AddMeshStep(Step::Kind::Meshes)).meshes->Add(draw);
}

void PaintList::AddModel(const Transform& root, const Mat4& toScreen, const std::optional<Rect>& clip) {
    if (_owner) {
        return;
    }
    Step& step = AddMeshStep(Step::Kind::Model);
    step.clip = clip;
    ForEachShownMesh(root, [&](const MeshRenderer& part) {
        const Mat4 matrix = toScreen * part.transform.Matrix();
        step.meshes->Add({{part, matrix}, _device.store});
    });
}

PaintList::Step* PaintList::LastStep(Step::Kind kind) {
    return !_steps.empty() && _steps.back().kind == kind && _steps.back().onTop == _onTop ? &_steps.back() : nullptr;
}

bool PaintList::Join(Step& step, const QuadRun& run, bool large) {
    if (!Compatible(step.quads.sprites, step.large, run.sprites, large) ||
        !Compatible(step.quads.glyphs, step.large, run.glyphs, large)) {
        return false;
    }
    step.quads.sprites = std::max(step.quads.sprites, run.sprites);
    step.quads.glyphs = std::max(step.quads.glyphs, run.glyphs);
    step.quads.indexCount += run.indexCount;
    step.large = step.large || large;
    return true;
}

PaintList::Step& PaintList::AddMeshStep(Step::Kind kind) {
    if (_batchesUsed == _batches.size()) {
        _batches.emplace_back();
    }
    MeshBatch& batch = _batches[_batchesUsed++];
    batch.Clear();
    return _steps.emplace_back(Step{.kind = kind, .onTop = _onTop, .meshes = &batch});
}

void PaintList::Draw() {
    _quads.Upload();
    for (const Step& step : _steps) {
        SetEnabled(GL_DEPTH_TEST, !step.onTop || step.kind == Step::Kind::Model);
        if (step.kind == Step::Kind::Quads) {
            _quads.Draw(_device, step.quads, !step.onTop);
        } else if (step.kind == Step::Kind::Meshes) {
            step.meshes->Draw(_device, MeshBatch::Pass::Color, 0);
        } else {
            DrawModel(step);
        }
    }
}

void PaintList::DrawModel(const Step& step) {
    if (step.meshes->Empty()) {
        return;
    }
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (step.clip) {
        const Vec2Int corner = glm::round(step.clip->min);
        const Vec2Int size = glm::max(Vec2Int(glm::round(step.clip->max)) - corner, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    step.meshes->Draw(_device, MeshBatch::Pass::Color, InstancedCallsPerModel);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace bw
