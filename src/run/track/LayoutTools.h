#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

/// For laying out levels: makes a level ring of copies around its object.
class CircleSpawn final : public Component {
public:
    Template<> objectPrefab;
    int objectCount = 10;
    float radius = 5;

    void SpawnObjectsInCircle() {
        for (int i = 0; i < objectCount; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(objectCount);
            const Vec3 offset = Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
            Instantiate(objectPrefab, transform.Position() + offset, {}, &transform);
        }
    }
};

/// For laying out levels: the holder of a pair of gates, which are its first two children.
class GateContainer final : public Component {
public:
    /// The gates change sides.
    void ChangePositions() {
        Transform& first = transform.Child(0);
        Transform& second = transform.Child(1);
        const Vec3 firstPosition = first.Position();
        first.SetPosition(second.Position());
        second.SetPosition(firstPosition);
        second.SetSiblingIndex(0);
    }
};

} // namespace bw
