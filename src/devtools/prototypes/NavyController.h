#pragma once

#include "engine/scene/Component.h"

namespace bw {

class InteractableButton;
class UiImage;

/// A prototype of aiming over water, for a camera that looks along +x. While the button is held, the aim drifts at a
/// speed that grows with the finger's distance from where it went down. Letting go fires nothing.
class NavyController final : public Component {
public:
    Ref<Transform> _aimingTransform;
    /// Its object has an image.
    Ref<InteractableButton> _startAimingButton;
    /// Units a second with the finger a screen's width away. The aim goes the finger's way while this is negative.
    float _inputSensitivity = -120;
    bool _isModeActive = true;

private:
    void OnCreate() override;
    void Update() override;
    void StartAiming();
    void Shoot();

    float _screenWidth = 1;
    Ref<UiImage> _startAimingImage;
    bool _isAiming = false;
    /// Despite its name, where the finger went down.
    Vec2 _lastInputPos;
};

} // namespace bw
