#pragma once

#include "engine/scene/Component.h"

/// Tools for arranging a scene by hand. The game calls neither.
namespace bw {

class ParentTransformReset final : public Component {
public:
    /// Puts the object at the origin, unturned and unscaled. All below it stay where they are in the world, and become
    /// its direct children.
    void ResetTransform();
};

class TimeBasedPositoner final : public Component {
public:
    static constexpr float UnitsPerSecond = 50;

    Ref<Transform> a;
    Ref<Transform> b;
    float time = 0;

    /// Moves `b` along z, to `time` seconds of travel beyond `a`.
    void Position() const;
};

} // namespace bw
