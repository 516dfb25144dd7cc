#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace bw {

/// The root of UI that stands in the 3D world, such as a health bar. It is read from its -z side, so it faces a camera
/// whose rotation it copies.
///
///     bar.Add<WorldCanvas>(Vec2(300, 40), 0.01F);   // 3 world units wide
///     AddRect(bar, "Fill").object.Add<UiImage>(barSprite);
class WorldCanvas final : public Drawable {
public:
    /// `size` is in canvas units, each `unitSize` long in the parent's space.
    WorldCanvas(Vec2 size, float unitSize);

    RectTransform& rect;
    /// Lets touches reach its elements, through the main camera and before any collider.
    bool receivesPointer = false;

    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace bw
