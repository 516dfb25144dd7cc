/*
 * Turns polygons, loose meshes and models into an ordered list of steps, then replays that list as
 * GL draws. Begin resets the list, the Add methods append a step or widen the last one, and Draw
 * uploads the shared vertices once before it walks the steps. Quad steps are index ranges in one
 * QuadBuffer, while mesh and model steps point into a pool of batches that is reused after Begin.
 * The owner decides what is accepted: with one, loose meshes are passed to it and models are
 * ignored; without one, models are recorded, loose meshes are ignored and screen coverage is
 * measured.
 */
#include "engine/render/gl/PaintList.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Frustum.h"

namespace bw {
namespace {

/// A draw call costs less than reading a texture in vain over this share of the screen.
constexpr float MostWastedArea = 0.05F;
constexpr std::size_t InstancedCallsPerModel = 1;

// The length of the cross product of two edges, exact for a parallelogram: edges (10, 0) and (10,
// 20) give 200. It reads three corners, so there must be at least that many.
float Area(std::span<const QuadVertex> corners) {
    const Vec3 first = corners[0].position;
    return glm::length(glm::cross(corners[1].position - first, corners[2].position - first));
}

/// Whether a convex polygon has the whole screen inside it.
bool Covers(std::span<const QuadVertex> corners, const Vec2& screen) {
    // No pixel's centre is this near the screen's edge.
    constexpr float Inset = 0.25F;
    // On a 100 by 50 screen, share (1, 1) gives the point (99.75, 49.75). The point counts as
    // inside when it is on the left of all edges or of none, so either winding will do.
    const auto contains = [&](Vec2 share) {
        const Vec3 point(Inset + share * (screen - 2 * Inset), 0);
        std::size_t onTheLeft = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3& from = corners[i].position;
            onTheLeft += glm::cross(corners[(i + 1) % corners.size()].position - from, point - from).z > 0 ? 1 : 0;
        }
        return onTheLeft == 0 || onTheLeft == corners.size();
    };
    // A convex shape that holds the screen's four corners holds all of it. The area is tested
    // because a quad collapsed to one point has only zero cross products, which would count as
    // inside.
    return corners.size() == 4 && Area(corners) > 0 &&
           std::ranges::all_of(std::array<Vec2, 4>{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, contains);
}

/// The rectangle that four corners make if its sides are upright and level.
std::optional<Rect> UprightRect(std::span<const QuadVertex> corners) {
    if (corners.size() != 4) {
        return std::nullopt;
    }
    Rect rect{Vec2(corners[0].position), Vec2(corners[0].position)};
    for (const QuadVertex& corner : corners) {
        rect = {glm::min(rect.min, Vec2(corner.position)), glm::max(rect.max, Vec2(corner.position))};
    }
    // Each corner must sit on a corner of the bounding box. The diamond (0, 1), (1, 0), (2, 1),
    // (1, 2) fails, as the x of (1, 0) is neither 0 nor 2. Exact comparison works because the
    // bounds are copies of the corners' own values.
    const bool upright = std::ranges::all_of(corners, [&](const QuadVertex& corner) {
        const Vec2 at(corner.position);
        return (at.x == rect.min.x || at.x == rect.max.x) && (at.y == rect.min.y || at.y == rect.max.y);
    });
    return upright ? std::optional(rect) : std::nullopt;
}

/// Whether two runs' textures of one kind can share a draw call.
bool Compatible(GLuint a, GLuint b) {
    return a == b || a == 0 || b == 0;
}

} // namespace

void PaintList::Begin(const View& view) {
    _view = view;
    _onTop = false;
    _hidesWorld = false;
    _steps.clear();
    _opaque.clear();
    _firstOpaqueStep = std::numeric_limits<std::size_t>::max();
    _quads.Clear();
    _batchesUsed = 0;
}

void PaintList::AddPolygon(const QuadStyle& style, std::span<const QuadVertex> corners) {
    if (corners.size() < 3 || std::ranges::all_of(corners, [](const QuadVertex& v) { return v.color.a <= 0; })) {
        return;
    }
    // A run that is returned always ends up in a step below, and an empty result has appended
    // nothing. So the indices of neighbouring quad steps are adjacent, which Join relies on.
    const std::optional<QuadRun> run = _quads.Add(_device.store, style, corners);
    if (!run) {
        return;
    }
    Step step{.kind = Step::Kind::Quads, .onTop = _onTop, .quads = *run};
    bool addsOpaqueRect = false;
    // With an owner the areas stay 0, so Join sees no waste and the textures alone decide.
    if (!_owner) {
        const Vec2 screen = 2.0F * _view.HalfSizeAt(0);
        step.area = Area(corners) / (screen.x * screen.y);
        step.spriteArea = run->sprites != 0 ? step.area : 0;
        step.glyphArea = run->glyphs != 0 ? step.area : 0;
        if (run->opaque && Covers(corners, screen)) {
            _hidesWorld = true;
            // Only the steps go. The vertices stay in the buffer, so this quad's index range still
            // holds.
            _steps.clear();
            _firstOpaqueStep = std::numeric_limits<std::size_t>::max();
        } else if (const std::optional<Rect> rect = run->opaque ? UprightRect(corners) : std::nullopt) {
            _opaque.push_back(*rect);
            addsOpaqueRect = true;
        }
    }
    if (Step* last = LastStep(Step::Kind::Quads); !last || !Join(*last, step)) {
        _steps.push_back(step);
    }
    // This has to follow the join: only now is the rectangle's quad sure to be in the last step,
    // be it new or widened.
    if (addsOpaqueRect) {
        _firstOpaqueStep = std::min(_firstOpaqueStep, _steps.size() - 1);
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
    // A model gets its own step even right after another model, because drawing one starts by
    // clearing the depth.
    Step& step = AddMeshStep(Step::Kind::Model);
    step.clip = clip;
    ForEachShownMesh(root, [&](const MeshRenderer& part) {
        const Mat4 matrix = toScreen * part.transform.Matrix();
        const MeshDraw draw({part, matrix}, _device.store);
        const CullBox box = CullBox{draw.mesh->center, draw.mesh->extents}.Moved(matrix);
        const Rect own{box.center - box.extents, box.center + box.extents};
        // Emptiness is tested before the part is added, so the first part sets the box instead of
        // stretching the default one.
        step.box = step.meshes->Empty() ? own : Rect{glm::min(step.box.min, own.min), glm::max(step.box.max, own.max)};
        step.meshes->Add(draw);
    });
    if (clip) {
        step.box = {glm::max(step.box.min, clip->min), glm::min(step.box.max, clip->max)};
    }
}

PaintList::Step* PaintList::LastStep(Step::Kind kind) {
    return !_steps.empty() && _steps.back().kind == kind && _steps.back().onTop == _onTop ? &_steps.back() : nullptr;
}

// Widens the step by the next one, or leaves it untouched and returns false. Waste is the area
// that would read a texture it has no use for: a sprite quad of share 0.03 and a glyph quad of
// 0.01 waste 0.01 + 0.03 = 0.04 and join, while 0.04 and 0.02 waste 0.06 and do not. Compatible
// textures are equal or one is 0, so the maximum picks the one in use.
bool PaintList::Join(Step& step, const Step& next) {
    Step both = step;
    both.quads.sprites = std::max(step.quads.sprites, next.quads.sprites);
    both.quads.glyphs = std::max(step.quads.glyphs, next.quads.glyphs);
    both.quads.indexCount += next.quads.indexCount;
    both.area += next.area;
    both.spriteArea += next.spriteArea;
    both.glyphArea += next.glyphArea;

    const float wasted = (both.quads.sprites != 0 ? both.area - both.spriteArea : 0) +
                         (both.quads.glyphs != 0 ? both.area - both.glyphArea : 0);
    if (wasted > MostWastedArea || !Compatible(step.quads.sprites, next.quads.sprites) ||
        !Compatible(step.quads.glyphs, next.quads.glyphs)) {
        return false;
    }
    step = both;
    return true;
}

PaintList::Step& PaintList::AddMeshStep(Step::Kind kind) {
    // Steps keep pointers to their batches, and a deque leaves those valid when it grows at the
    // end; a vector would not.
    if (_batchesUsed == _batches.size()) {
        _batches.emplace_back();
    }
    MeshBatch& batch = _batches[_batchesUsed++];
    batch.Clear();
    return _steps.emplace_back(Step{.kind = kind, .onTop = _onTop, .meshes = &batch});
}

void PaintList::Draw(const Destination& destination, bool underOpaqueIsNearest) {
    _quads.Upload();
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const Step& step = _steps[i];
        // What comes before all the opaque rectangles is covered by them wherever it lies under them. Drawn at the
        // nearest depth with a test of less, it is left out just where the depth is the nearest already.
        const bool skipsHidden = underOpaqueIsNearest && i < _firstOpaqueStep && step.kind == Step::Kind::Quads;
        SetEnabled(GL_DEPTH_TEST, skipsHidden || !step.onTop || step.kind == Step::Kind::Model);
        if (skipsHidden) {
            // Quad drawing leaves depth writes off, so overlapping quads do not reject each other
            // although all lie at depth 0. The range and function are put back at once, since a
            // later model needs real depths.
            glDepthFunc(GL_LESS);
            glDepthRangef(0, 0);
            _quads.Draw(_device, step.quads, !step.onTop);
            glDepthRangef(0, 1);
            glDepthFunc(GL_LEQUAL);
        } else if (step.kind == Step::Kind::Quads) {
            _quads.Draw(_device, step.quads, !step.onTop);
        } else if (step.kind == Step::Kind::Meshes) {
            step.meshes->Draw(_device, MeshBatch::Pass::Color, 0);
        } else {
            DrawModel(step, destination);
        }
    }
}

void PaintList::DrawModel(const Step& step, const Destination& destination) {
    if (step.meshes->Empty()) {
        return;
    }
    // A clear obeys the depth mask, which quad drawing turns off. With the depth cleared, the
    // model covers what was painted before it and is tested only against itself.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (step.clip) {
        const Vec2Int corner = glm::round(step.clip->min);
        // A clip from x 10.4 to 50.6 becomes corner 10 and width 41. The size is kept from going
        // negative because glScissor rejects that with an error.
        const Vec2Int size = glm::max(Vec2Int(glm::round(step.clip->max)) - corner, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    step.meshes->Draw(_device, MeshBatch::Pass::Color, InstancedCallsPerModel);
    glDisable(GL_SCISSOR_TEST);
    if (_device.quality.smoothEdges) {
        _device.smoother.Apply(_device, destination, step.box);
    }
}

} // namespace bw
