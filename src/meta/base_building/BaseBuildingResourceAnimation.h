#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

/// The stream of stars from the spend button to the building. Its icons are made once and reused in turn.
class BaseBuildingResourceAnimation final : public Component {
public:
    Template<> _resourcePrefab;
    /// The icons in the pool, and in one stream.
    int _poolAmount = 1;
    Ref<Transform> _startPosition;
    Ref<Transform> _poolRoot;

    void StartAnimation(Vec3 targetPosition) { StartRoutine(Stream(targetPosition)); }

private:
    using Path = std::vector<Vec3>;

    void OnCreate() override { CreatePool(); }

    void CreatePool();
    Routine Stream(Vec3 targetPosition);
    std::vector<Path> CreatePaths(Vec3 endPosition) const;
    Transform& GetResourceTransform();
    void JumpResource(const std::vector<Path>& paths);

    std::vector<Ref<Transform>> _pool;
    std::size_t _nextIcon = 0;
};

} // namespace bw
