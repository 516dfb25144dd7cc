#pragma once

#include "engine/ui/RectTransform.h"

namespace bw {

/// The root of a screen of UI, drawn over the world in tree order. It covers the whole screen and is scaled so that
/// 1080 x 1920 units always fit, with more room on one axis when the screen has another shape. It owns its object's
/// transform: animate a child instead. Disabling it hides the screen.
///
///     root.Add<Canvas>(10);
///     AddRect(root, "Dim").object.Add<UiImage>(nullptr, Color{0, 0, 0, 0.6F});
///
/// On an element under another canvas it only lifts that element to its own `sortingOrder`, out of any mask, for as
/// long as it is enabled: a tutorial raises a button above the dimmed screen this way.
class Canvas final : public Component {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    explicit Canvas(int order = 0);

    /// Screen pixels per canvas unit.
    static float ScaleFactor();

    RectTransform& rect;
    /// Higher orders are drawn later and touched first; among equals, the canvas enabled last is on top.
    int sortingOrder;

private:
    friend class UiScene;

    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen();

    const bool _isNested;
};

} // namespace bw
