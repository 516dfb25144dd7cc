/*
 * Draws the shared hints: a drag hand, a tap text and icons that track enemies on screen. The hand
 * and the icons are each driven by a routine that wakes every frame, while the pulses and the fade
 * are endless tweens. HideAll stops the routines before it hides anything, since a running one
 * would switch its object on again.
 */
#include "soldier_modes/framework/tutorial/SoldierTutorialCanvas.h"

#include "core/environment/CameraManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "soldier_modes/framework/damage/EnemyRagdoll.h"

namespace bw {
namespace {

constexpr float InfoPunch = 0.1F;
constexpr float InfoSeconds = 0.4F;
constexpr float IconPunch = 0.15F;
constexpr float IconSeconds = 0.75F;
constexpr float IconHeight = 5;
constexpr float TextFadeSeconds = 1.2F;

void PunchForever(Transform& target, float amount, float seconds) {
    TweenPunchScale(target, Vec3(amount), seconds, 1, 1).SetLoops(LoopForever);
}

void HideIcon(Transform& icon) {
    RewindTweens(icon);
    icon.object.SetActive(false);
}

} // namespace

void SoldierTutorialCanvas::OnCreate() {
    _mainCam = CameraManager::Instance()->MainCamera();
}

void SoldierTutorialCanvas::StartEternityHand() {
    // Ends an earlier run, so that a repeated call does not leave two loops driving the same hand.
    _eternitySequence.Stop();
    _eternitySequence = StartRoutine(EternitySequence());
}

Routine SoldierTutorialCanvas::EternitySequence() {
    PunchForever(*_eternityInfo, InfoPunch, InfoSeconds);
    while (true) {
        _eternityHand->SetActive(!Use<Pointer>().IsDown());
        co_await NextFrame();
    }
}

void SoldierTutorialCanvas::StopEternityHand() {
    _eternitySequence.Stop();
    _eternityHand->SetActive(false);
    RewindTweens(*_eternityInfo);
}

void SoldierTutorialCanvas::SetTargetIconPositionFromWorld(const std::vector<EnemyHealth*>& enemyHealths,
                                                           LayerMask enemyLayer) {
    // The shorter list sets the limit: with 5 enemies and 3 icons, the last two enemies go
    // unmarked.
    for (std::size_t i = 0; i < std::min(enemyHealths.size(), _targetIcons.size()); ++i) {
        StartRoutine(FollowEnemy(_targetIcons[i], enemyHealths[i], enemyLayer));
    }
}

Routine SoldierTutorialCanvas::FollowEnemy(Ref<Transform> icon, Ref<EnemyHealth> enemy, LayerMask enemyLayer) {
    // An icon that is already pulsing keeps its tween, so pulses do not pile up.
    if (!IsTweening(*icon)) {
        PunchForever(*icon, IconPunch, IconSeconds);
    }
    // The reference is tested again each frame, because the enemy may be gone by the time the
    // routine wakes.
    while (enemy && !enemy->IsDead()) {
        // The ray passes through the place the icon had before this frame's move, so the icon is
        // moved even while hidden.
        const auto hit = Physics::Raycast(_mainCam->ScreenPointToRay(Vec2(icon->Position())), {.mask = enemyLayer});
        const Vec3 pixel = _mainCam->WorldToScreenPoint(enemy->transform.Position() + Axis::Up * IconHeight);
        icon->SetPosition({pixel.x, pixel.y, 0});
        // Whatever in the mask is hit first decides: anything but a RagdollPart hides the icon.
        // The limb may belong to another enemy.
        icon->object.SetActive(hit && hit->collider->object.Get<RagdollPart>());
        co_await NextFrame();
    }
    HideIcon(*icon);
}

Text& SoldierTutorialCanvas::ShowTapToAimText() {
    // An earlier fade has to end before the alpha is reset, or it would go on changing it.
    KillTweens(*_tapToAimText);
    _tapToAimText->SetAlpha(0);
    TweenFade(*_tapToAimText, 1, TextFadeSeconds).SetEase(Ease::OutQuad).SetLoops(LoopForever, LoopType::Yoyo);
    _tapToAimText->object.SetActive(true);
    return *_tapToAimText;
}

void SoldierTutorialCanvas::HideTapToAimText() {
    KillTweens(*_tapToAimText);
    _tapToAimText->object.SetActive(false);
}

void SoldierTutorialCanvas::HideAll() {
    StopAllRoutines();
    StopEternityHand();
    HideTapToAimText();
    for (const auto& icon : _targetIcons) {
        HideIcon(*icon);
    }
}

} // namespace bw
