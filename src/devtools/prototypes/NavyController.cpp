/*
 * Turns holding a button into a drift of the aiming transform. The press and release handlers set
 * and clear `_isAiming`, and Update follows the pointer only in between, measuring from where it
 * went down.
 */
#include "devtools/prototypes/NavyController.h"

#include "engine/Log.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiTweens.h"
#include "soldier_modes/framework/aiming/InteractableButton.h"

namespace bw {
namespace {

constexpr float FadeSeconds = 0.2F;

} // namespace

void NavyController::OnCreate() {
    _startAimingButton->PointerDown.Subscribe(this, &NavyController::StartAiming);
    _startAimingButton->PointerUp.Subscribe(this, &NavyController::Shoot);
    _startAimingImage = _startAimingButton->object.Require<UiImage>();
    // Read once, so the speed stays tied to the screen's width at creation.
    _screenWidth = Screen::Size().x;
}

void NavyController::Update() {
    if (!_isModeActive || !_isAiming) {
        return;
    }
    const Pointer& pointer = Use<Pointer>();
    if (pointer.WasPressed()) {
        _lastInputPos = pointer.Position();
    } else if (pointer.IsDown()) {
        // At a sensitivity of -120, a finger half a screen's width to the right of the press gives
        // -0.5 * -120 = 60 units a second, applied as -60 along z.
        const Vec2 step = (_lastInputPos - pointer.Position()) * (Time::Delta() * _inputSensitivity / _screenWidth);
        const Vec3 move(step.y, 0, -step.x);
        _aimingTransform->Translate(move);
        Log::Info("({:.2f}, {:.2f}, {:.2f})", move.x, move.y, move.z);
    }
}

void NavyController::StartAiming() {
    TweenFade(*_startAimingImage, 0, FadeSeconds);
    _isAiming = true;
}

void NavyController::Shoot() {
    // After a quick tap the fade would go on, and leave the button invisible.
    KillTweens(*_startAimingImage);
    _startAimingImage->color = Color{1, 1, 1, 1};
    _isAiming = false;
}

} // namespace bw
