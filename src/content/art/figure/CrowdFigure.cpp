/*
 * Animates a crowd by swapping whole meshes instead of moving joints. The first figure built bakes
 * the poses of a running clip into cached meshes; after that each runner only points its renderer
 * at the mesh for the current time plus its own lead. The baked set also counts the runners, which
 * is how each gets its lead.
 */
#include "content/art/figure/CrowdFigure.h"

#include "content/art/Models.h"
#include "content/art/figure/FigureClips.h"
#include "content/art/figure/FigureParts.h"
#include "engine/scene/Cached.h"

namespace bw {
namespace {

using namespace Palette;

constexpr std::size_t PoseCount = 8;
// With eight poses, one full stride takes half a second.
constexpr float PosesPerSecond = 16;

void PaintPart(MeshBuilder& m, FigureJoint joint) {
    using enum FigureJoint;
    m.Sides(8);
    switch (joint) {
    case Chest:
        m.Paint(Red).Taper({0, 0.45F, 0}, {1.25F, 1.5F, 1}, {1.15F, 1});
        m.Paint(Maroon).Box({0, 0.6F, -0.62F}, {0.9F, 0.8F, 0.4F});
        break;
    case Head:
        m.Paint(Skin).Lathe({}, Axis::Y, {{0.45F, 0}, {0.88F, 0.5F}, {0.85F, 1.05F}});
        m.Paint(Red).Lathe({}, Axis::Y, {{1.1F, 1}, {0.82F, 1.6F}, {0, 1.9F}});
        m.Paint(Ink).MirrorX([&] { m.Box({0.3F, 0.72F, 0.74F}, {0.2F, 0.3F, 0.14F}); });
        break;
    case LeftArm:
    case RightArm:
        m.Paint(Red).Box({0, -0.3F, 0}, {0.5F, 1, 0.5F});
        break;
    case LeftForearm:
    case RightForearm:
        m.Paint(Skin).Box({0, -0.5F, 0}, {0.44F, 0.95F, 0.44F});
        break;
    case LeftThigh:
    case RightThigh:
        m.Paint(Maroon).Box({0, -0.35F, 0}, {0.6F, 0.9F, 0.6F});
        break;
    case LeftShin:
    case RightShin:
        m.Paint(Charcoal).Taper({0, -0.5F, 0.12F}, {0.58F, 0.92F, 0.9F}, {0.9F, 0.55F}, {0, -0.12F});
        break;
    // Joints not named above add nothing to the mesh.
    default:
        break;
    }
}

/// What all runners share.
struct Stride {
    std::array<MeshPtr, PoseCount> poses;
    std::size_t runners = 0;
};

Stride MakeStride() {
    Stride stride;
    for (std::size_t i = 0; i < PoseCount; ++i) {
        // Phases run from 0 to 0.875. Phase 1 is left out because pose 7 is followed by pose 0.
        const FigurePose pose = PoseOf(FigureClip::Charge, static_cast<float>(i) / PoseCount);
        stride.poses[i] = CachedMesh("crowd/" + std::to_string(i), [&](MeshBuilder& m) {
            PaintPosed(m, {}, pose, [&](FigureJoint joint) { PaintPart(m, joint); });
        });
    }
    return stride;
}

class CrowdRunner final : public Component {
public:
    CrowdRunner(MeshRenderer& renderer, Stride& stride)
        : _renderer(renderer), _stride(stride), _lead(3 * stride.runners++) {
        Show();
    }

private:
    void Update() override { Show(); }

    void Show() {
        // At 1.3 seconds the clock gives 20; with a lead of 3 that is 23, so pose 7.
        _renderer->mesh = _stride.poses[(static_cast<std::size_t>(Time::Now() * PosesPerSecond) + _lead) % PoseCount];
    }

    Ref<MeshRenderer> _renderer;
    const Stride& _stride;
    std::size_t _lead;
};

} // namespace

void BuildCrowdFigure(SceneObject& root) {
    root.Add<CrowdRunner>(root.Add<MeshRenderer>(), Cached("crowd", MakeStride));
}

} // namespace bw
