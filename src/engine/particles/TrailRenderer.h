#pragma once

#include "engine/math/Gradient.h"
#include "engine/render/Drawable.h"

#include <array>

namespace bw {

/// A ribbon along the way its object has just come, facing the camera. Disabling it clears it.
///
///     trail->colorGradient = gradient;
///     trail->SetEnabled(true);
class TrailRenderer final : public Drawable {
public:
    /// Seconds that a point of the trail lasts.
    float time = 0.25F;
    /// In world units, at the object and at the tail.
    float startWidth = 0.3F;
    float endWidth = 0;
    /// From the object (0) to the tail (1).
    Gradient colorGradient{{0, Color()}, {1, Color().WithAlpha(0)}};

    /// Forgets the way so far: call it on putting the object somewhere else.
    void Clear() { _count = 0; }

    void Draw(DrawList& list) override;

private:
    static constexpr std::size_t MaxPoints = 16;

    struct Point {
        Vec3 position;
        float age = 0;
    };

    void OnDisable() override;
    void LateUpdate() override;

    std::array<Point, MaxPoints> _points; ///< Newest first.
    std::size_t _count = 0;
};

} // namespace bw
