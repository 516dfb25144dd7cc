#pragma once

#include "engine/render/DrawList.h"

namespace bw {

/// The region that a mask leaves visible, inside those of the masks above it.
struct UiClip {
    /// In world space; a point is kept where its dot product with each is not negative.
    std::array<Vec4, 4> planes;
    /// The box around the region, for what can only be cut along the screen's axes.
    Rect screenBox;
    const UiClip* outer = nullptr;

    /// `local` is placed in the world by `matrix`.
    UiClip(const Rect& local, const Mat4& matrix, const UiClip* outerClip);
};

/// Draws flat shapes given in one element's own space, with what it inherits from the elements above. A cheap value:
/// copy it to change something.
struct UiPainter {
    DrawList* list = nullptr;
    /// From the element's space to the world, which under a `Canvas` is the screen.
    Mat4 matrix{1};
    /// Multiplies every colour.
    Color tint;
    float grey = 0;
    /// Draws only the shape of things, in `tint`.
    bool isSilhouette = false;
    const UiClip* clip = nullptr;

    void AddRect(const QuadStyle& style, const Rect& area, const Rect& uv, Color color) const;
    /// Three or four corners of a convex shape.
    void AddPolygon(QuadStyle style, std::span<const QuadVertex> corners) const;
    /// The sprite over `area`, with its border kept `borderScale` units a pixel wide as far as there is room.
    void AddSliced(const Sprite& sprite, const Rect& area, float borderScale, Color color) const;
};

} // namespace bw
