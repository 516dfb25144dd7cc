/*
 * Lists a canvas with the UI scene while it is enabled and, unless it is nested, fits it to the
 * screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UiScene.h"

namespace bw {

Canvas::Canvas(int order)
    : rect(RectTransform::Of(object)), sortingOrder(order), _isNested(object.GetInParent<Canvas>() != nullptr) {
    FitToScreen();
}

float Canvas::ScaleFactor() {
    // The smaller ratio wins: a screen of 540 x 1200 gives 0.5 and 0.625, so the scale is 0.5 and
    // the canvas 1080 x 2400 units. The lower bound of one pixel keeps the scale above zero,
    // because FitToScreen divides by it.
    const Vec2 scales = glm::max(Screen::Size(), Vec2(1)) / ReferenceSize;
    return std::min(scales.x, scales.y);
}

void Canvas::OnEnable() {
    FitToScreen();
    Use<UiScene>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Use<UiScene>().canvases, this);
}

void Canvas::FitToScreen() {
    if (_isNested) {
        return;
    }
    const float scale = ScaleFactor();
    const Vec3 centre(Screen::Size() * 0.5F, 0);
    rect.SetSize(Screen::Size() / scale);
    // Setting an unchanged pose would still make every element below work out its matrix again.
    if (transform.Position() != centre || transform.LocalScale() != Vec3(scale)) {
        transform.SetLocalScale(scale);
        transform.SetRotation(Quat());
        transform.SetPosition(centre);
    }
}

} // namespace bw
