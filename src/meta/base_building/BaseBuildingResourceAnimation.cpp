/*
 * Launches pooled icons evenly over the fill time, each along a random pick from a few arcs made
 * anew for each stream. `Stream` keeps the pace, `JumpResource` starts one flight, and
 * `GetResourceTransform` hands out the icons in turn. An icon hides itself on landing.
 */
#include "meta/base_building/BaseBuildingResourceAnimation.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "meta/base_building/BaseBuildingConstants.h"

namespace bw {
namespace {

using namespace BaseBuildingConstants;

constexpr int PathCount = 4;
/// How far the middle of a path rises, and strays to either side.
constexpr float Arch = 3;
constexpr float ArrivalScale = 0.3F;

} // namespace

void BaseBuildingResourceAnimation::CreatePool() {
    for (int i = 0; i < _poolAmount; ++i) {
        SceneObject& icon = Instantiate(_resourcePrefab, _poolRoot);
        icon.SetActive(false);
        _pool.emplace_back(icon.transform);
    }
}

Routine BaseBuildingResourceAnimation::Stream(Vec3 targetPosition) {
    const std::vector<Path> paths = CreatePaths(targetPosition);
    const float interval = FillAnimationTime / static_cast<float>(_poolAmount);
    float elapsed = 0;
    for (int due = 0; due < _poolAmount;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // At most one icon leaves in a frame, and launches missed by a slow frame are dropped:
        // with 8 icons the interval is 0.1 s, and at 0.35 s a `due` of 1 jumps to 3 for a single
        // launch.
        if (const int dueNow = static_cast<int>(elapsed / interval); dueNow > due) {
            due = dueNow;
            JumpResource(paths);
        }
    }
}

std::vector<BaseBuildingResourceAnimation::Path> BaseBuildingResourceAnimation::CreatePaths(Vec3 endPosition) const {
    const Vec3 start = _startPosition->Position();
    std::vector<Path> paths(PathCount);
    for (Path& path : paths) {
        path = {start, (start + endPosition) / 2.0F + Vec3(Random::Range(-Arch, Arch), Arch, 0), endPosition};
    }
    return paths;
}

Transform& BaseBuildingResourceAnimation::GetResourceTransform() {
    Transform& icon = *_pool.at(_nextIcon++ % _pool.size());
    // The icon may still be in flight when its turn returns; its old tweens would go on moving it
    // and then hide it in the middle of the new flight.
    KillTweens(icon);
    icon.SetRotation({});
    icon.SetLocalScale(1);
    icon.SetPosition(_startPosition->Position());
    icon.object.SetActive(true);
    return icon;
}

void BaseBuildingResourceAnimation::JumpResource(const std::vector<Path>& paths) {
    Transform& icon = GetResourceTransform();
    TweenPath(icon, Random::Stream().Pick(paths), StarFlightTime).SetEase(Ease::InQuad);
    TweenRotate(icon, Axis::Forward * static_cast<float>(Random::Range(-180, 180)), StarFlightTime);
    TweenScale(icon, ArrivalScale, StarFlightTime).SetEase(Ease::Linear).OnComplete(&icon, [&icon] {
        icon.object.SetActive(false);
    });
}

} // namespace bw
