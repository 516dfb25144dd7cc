/*
 * Keeps the year label turned like the main camera and plays a short rise and fade for each
 * floating text. The camera is read in `LateUpdate`, after the frame's ordinary updates.
 */
#include "run/level_end/gun/LevelEndIndicatorController.h"

#include "core/environment/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace bw {
namespace {

constexpr float FloatHeight = 30;
constexpr float FloatSeconds = 1;
constexpr float FadeDelay = 0.8F;
constexpr float FadeSeconds = 0.3F;

} // namespace

void LevelEndIndicatorController::LateUpdate() {
    transform.SetRotation(CameraManager::Instance()->MainCamera()->transform.Rotation());
}

void LevelEndIndicatorController::ActivateLookAt(int initYear) {
    object.SetActive(true);
    UpdateYear(initYear);
}

void LevelEndIndicatorController::UpdateYear(int currentYear) {
    _yearText->SetNumber(currentYear);
}

void LevelEndIndicatorController::SetFloatingText(std::string_view text) {
    Transform& floating = _floatingText->transform;
    // Puts a text that is still rising back where it started before `rest` is read below.
    // Otherwise each call during a rise would take a higher point as the resting place, and the
    // text would creep upwards.
    RewindTweens(floating);
    // A fade left from the previous text would dim the new one too early.
    KillTweens(*_floatingText);
    _floatingText->SetText(text);
    _floatingText->SetAlpha(1);
    const Vec3 rest = floating.LocalPosition();
    TweenLocalMoveY(floating, rest.y + FloatHeight, FloatSeconds)
        .SetEase(Ease::OutExpo)
        .OnComplete(&floating, [&floating, rest] { floating.SetLocalPosition(rest); });
    TweenFade(*_floatingText, 0, FadeSeconds).SetDelay(FadeDelay);
}

} // namespace bw
