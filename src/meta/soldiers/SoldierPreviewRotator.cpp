/*
 * Turns drags on the preview area into rotation of the soldier model. OnDrag turns it directly and
 * keeps a speed, which Update then wears down once the pointer is up.
 */
#include "meta/soldiers/SoldierPreviewRotator.h"

#include "meta/soldiers/SoldierUpgradeScreenUI.h"

namespace bw {

void SoldierPreviewRotator::OnPointerDown(const PointerEvent& event) {
    isDragging = true;
    previousMousePosition = event.position;
    currentSpeed = 0;
}

void SoldierPreviewRotator::OnDrag(const PointerEvent& event) {
    if (!isDragging) {
        return;
    }
    isRotationStarted = false;
    const float moved = event.position.x - std::exchange(previousMousePosition, event.position).x;
    Turn(-moved * rotationSpeed);
    // At 60 frames a second, a last move of 20 pixels gives 20 / 60 * 800, about 267, which is
    // enough to coast.
    currentSpeed = moved * Time::Delta() * mouseUpRotationSpeed;
}

void SoldierPreviewRotator::Update() {
    if (isDragging) {
        return;
    }
    currentSpeed = Lerp(currentSpeed, 0, decelerationSpeed * Time::Delta());
    // The threshold counts only before coasting begins; after that the speed fades out smoothly.
    if (std::abs(currentSpeed) < minSpeedToRotate && !isRotationStarted) {
        currentSpeed = 0;
        return;
    }
    isRotationStarted = true;
    Turn(-currentSpeed * Time::Delta());
}

void SoldierPreviewRotator::Turn(float degrees) const {
    // While the screen slides away, the model may be back on the stand.
    Transform* model = SoldierUpgradeScreen->currentSoldierTransform;
    if (model && model->Parent() == SoldierUpgradeScreen->modelSpot) {
        model->Rotate({0, degrees, 0});
    }
}

} // namespace bw
