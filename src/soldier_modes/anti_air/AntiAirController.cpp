/*
 * Runs the player's gun: a drag turns it, a ray through the sight picks the target, and holding
 * the pointer down on an aircraft fires pairs of tracers. Update does this only between StartMode
 * and DisableMode. Firing is held back by the shot interval, the reload and the magazine, which
 * ApplyModeSoldierStats fills. In the other direction, each Aircraft calls Damage when one of its
 * shots hits.
 */
#include "soldier_modes/anti_air/AntiAirController.h"

#include "core/environment/CameraManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Errors.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiImage.h"
#include "soldier_modes/anti_air/Aircraft.h"
#include "soldier_modes/anti_air/AntiAirBullet.h"
#include "soldier_modes/anti_air/AntiAirMap.h"
#include "soldier_modes/anti_air/PathFollower.h"
#include "soldier_modes/framework/damage/Damageable.h"
#include "soldier_modes/framework/hud/ModCoreCanvasController.h"
#include "soldier_modes/framework/mission/ModPools.h"
#include "soldier_modes/framework/mission/SoldierModData.h"

namespace bw {
namespace {

// Negative pitch looks up, so the gun rises by at most 25 degrees and dips by at most 30.
constexpr float HighestPitch = -25;
constexpr float LowestPitch = 30;
/// To either side of the way that the mission faces.
constexpr float WidestYaw = 50;

} // namespace

void AntiAirController::OnCreate() {
    SoldierModeController::OnCreate();
    // Both lists are read with one index that wraps at the left list's size. An empty left list
    // would mean a remainder by zero, and a shorter right one an index out of range.
    if (leftShootSlots.empty() || rightShootSlots.size() < leftShootSlots.size()) {
        throw GameError("The anti-air gun needs a left barrel, and a right one for each");
    }
    // It stands down when the gate hands back to the run, whatever the outcome; nothing answers a failure before.
    OnAfterObjectiveAccomplished.Subscribe(this, &AntiAirController::DisableMode);
    OnModeStart.Subscribe(this, &AntiAirController::StartMode);
}

void AntiAirController::ApplyModeSoldierStats() {
    SoldierModeController::ApplyModeSoldierStats();
    maxBullet = CurrentLevelStat.magazineSize;
    object.Require<AntiAirModData>().LoadData(static_cast<float>(CurrentLevelStat.health));
    SetBulletCount(maxBullet);
    // The HUD takes its first value as full health, and is fed ratios from here on.
    _modCoreCanvasController->UpdateHealth(1);
}

void AntiAirController::OnMapInstantiated() {
    SpawnedModMap->object.Require<AntiAirMap>().Init(*this);
}

void AntiAirController::StartMode() {
    _isModeActive = true;
    _canvasRoot->SetActive(true);
}

void AntiAirController::DisableMode() {
    _canvasRoot->SetActive(false);
    _isModeActive = false;
}

void AntiAirController::Update() {
    if (!_isModeActive) {
        return;
    }
    const Pointer& pointer = Use<Pointer>();
    if (pointer.IsDown()) {
        Turn(pointer.Delta());
    }
    // Runs without a press too, so the health bar shows for whatever is under the sight before any
    // shot is fired.
    UpdateSight(pointer.IsDown());
}

void AntiAirController::Turn(Vec2 drag) {
    // The angles are made signed before the drag is added, so that no drag can wrap round to the other limit.
    Vec3 angles = root->LocalEulerAngles();
    ExtensionMethods::RotationAxis(angles.x);
    ExtensionMethods::RotationAxis(angles.y);
    // Subtracted, because an upward drag has to lower the pitch to raise the gun. At -20, a drag
    // worth 10 degrees would give -30 and is held at -25.
    angles.x = std::clamp(angles.x - rotationSpeed * drag.y, HighestPitch, LowestPitch);
    angles.y = std::clamp(angles.y + rotationSpeed * drag.x, -WidestYaw, WidestYaw);
    root->SetLocalEulerAngles(angles);
}

void AntiAirController::UpdateSight(bool isFiring) {
    const Vec3 eye = CameraManager::Instance()->MainCamera()->transform.Position();
    // The ray starts at the camera and not at a barrel, so what the player sees behind the sight
    // is what gets hit.
    const auto hit = Physics::Raycast({eye, Normalized(sightTransform->Position() - eye)}, {MissionMasks::Bodies});
    enemyHealthBar->SetActive(hit.has_value());
    // Only a body with a PathFollower can be fired at, as it leads to the aircraft that holds the
    // health.
    if (auto* follower = hit ? hit->HitObject().Get<PathFollower>() : nullptr) {
        enemyHealth->fillAmount = follower->aircraft->HealthPercentage();
        if (isFiring) {
            Fire(follower->transform, *follower->aircraft);
        }
    }
}

void AntiAirController::Fire(Transform& target, Aircraft& aircraft) {
    // Checked before the magazine, so that holding fire during a reload cannot start a second one.
    if (Time::Now() < nextAttackTime || isReloading) {
        return;
    }
    // The last round does not start the reload; the next attempt to fire at a target does.
    if (currentBullet <= 0) {
        StartRoutine(Reload());
        return;
    }
    // One round pays for both tracers, so a magazine of 30 launches 60.
    SetBulletCount(currentBullet - 1);
    Launch(*leftShootSlots.at(slotIndex), -1, target, aircraft);
    Launch(*rightShootSlots.at(slotIndex), 1, target, aircraft);
    // Moves on to the next pair of barrels: with 3 on the left the index runs 0, 1, 2, 0. Extra
    // right barrels are never reached.
    slotIndex = (slotIndex + 1) % leftShootSlots.size();
    nextAttackTime = Time::Now() + fireRateInSeconds;
    _shootParticle->Play();
    SoundManager::Instance()->PlayGunFireSound();
}

void AntiAirController::Launch(const Transform& slot, float side, Transform& target, Aircraft& aircraft) {
    SceneObject& bullet = *objectPool->GetPooledObject(PlayerBulletPool);
    // Placed before the launch, since the tracer takes the start of its curve from here.
    bullet.transform.SetPosition(slot.Position());
    // `side` is -1 or 1 and turns the mission object's right into the outward direction, so left
    // and right tracers spread apart.
    bullet.Require<AntiAirBullet>().MoveToTarget(target, aircraft, bulletReachTime, transform.Right() * side, damage);
}

Routine AntiAirController::Reload() {
    // Set before the wait, so Fire turns back for the whole reload. The count stays at 0 until the
    // magazine is full again.
    isReloading = true;
    _modCoreCanvasController->StartReloading(CurrentLevelStat.reloadSpeed);
    // `reloadSpeed` is used as a length in seconds, so a larger value makes a slower reload.
    co_await Seconds(CurrentLevelStat.reloadSpeed);
    isReloading = false;
    SetBulletCount(maxBullet);
}

// Changes to the magazine go through here, which keeps the number on the HUD equal to
// `currentBullet`.
void AntiAirController::SetBulletCount(int count) {
    currentBullet = count;
    _modCoreCanvasController->UpdateBulletCount(count);
}

void AntiAirController::Damage(float hitDamage) {
    _soldierModData->InGameHealth.Set(_soldierModData->InGameHealth.Get() - hitDamage);
    // Read after the health has been lowered, so the bar already includes this hit.
    _modCoreCanvasController->UpdateHealth(_soldierModData->RemainingHealthRatio());
}

} // namespace bw
