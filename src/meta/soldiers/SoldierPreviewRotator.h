#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bw {

class SoldierUpgradeScreenUI;

/// The area over the upgrade screen's model: dragging turns the model, and a fling leaves it coasting.
class SoldierPreviewRotator final : public Component, public PressHandler, public DragHandler {
public:
    Ref<SoldierUpgradeScreenUI> SoldierUpgradeScreen;
    /// Degrees per pixel.
    float rotationSpeed = 0.4F;
    float mouseUpRotationSpeed = 800;
    float decelerationSpeed = 2;
    /// A release slower than this, in degrees per second, stops the model.
    float minSpeedToRotate = 200;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { isDragging = false; }

private:
    void OnDisable() override { isDragging = true; }
    void Update() override;
    void Turn(float degrees) const;

    bool isDragging = false;
    bool isRotationStarted = false;
    Vec2 previousMousePosition;
    float currentSpeed = 0;
};

} // namespace bw
