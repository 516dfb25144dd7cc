#include "playtest/ScopeTurns.h"

#include "content/art/figure/Figure.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "playtest/MissionAiming.h"
#include "playtest/Player.h"
#include "soldier_modes/framework/damage/Damageable.h"
#include "soldier_modes/framework/damage/TNT.h"
#include "soldier_modes/framework/mission/EnemyController.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "soldier_modes/giant_killer/GiantPart.h"
#include "soldier_modes/scope/ScopeController.h"

#include <fmt/core.h>

namespace bw {
namespace {

/// The scope takes this long to settle, and nobody holds it for longer than the other.
constexpr float ShortestAim = 0.55F;
constexpr float LongestAim = 2.5F;
constexpr float WatchSeconds = 0.48F;
/// The search for the next target.
constexpr float LongestLook = 1.4F;
/// How far ahead a thumb must aim to keep up with a moving target.
constexpr float LeadFrames = 9;
/// Of a thumb's judgement of where the target is, in degrees.
constexpr float Misjudgement = 0.4F;
constexpr float IdlePitchDown = 10;

struct Target {
    Ref<const Transform> anchor;
    Vec3 offset;
    /// How near the aim must be, in world units.
    float tolerance = 0.5F;

    Vec3 Point() const { return anchor->TransformPoint(offset); }
};

Target TargetAt(const Transform& anchor, Vec3 point, float tolerance) {
    return {&anchor, anchor.InverseTransformPoint(point), tolerance};
}

void Snipe(Player& player, SoldierModeController& mission, const Target& target) {
    const auto& scope = mission.object.Require<ScopeController>();
    player.WaitAtMost(Player::DefaultPatience, [&] { return !scope.IsReloading() || !mission.IsPlaying(); });
    if (!scope._scopeImage->object.ActiveSelf()) {
        LookTowards(player, scope, target.Point());
    }
    PressAimButton(player, scope);
    const float range = glm::distance(target.Point(), scope.AimingRay().origin);
    const Vec3 error = player.Whim().InsideUnitSphere() * range * Misjudgement * Deg2Rad;
    Vec3 before = target.Point();
    Vec3 drift;
    for (float held = 0; held < LongestAim && mission.IsPlaying(); held += Player::FrameSeconds) {
        const Vec3 point = target.Point();
        drift = Lerp(drift, point - std::exchange(before, point), 0.2F);
        SteerAim(player, scope, point + error + drift * LeadFrames, scope._zoomSettings.AimingSensitivity);
        const Ray aim = scope.AimingRay();
        const float miss = glm::length(glm::cross(aim.direction, target.Point() + error - aim.origin));
        if (held >= ShortestAim && miss < target.tolerance) {
            break;
        }
    }
    player.Release();
    player.Wait(WatchSeconds + player.Whim().Range(0.0F, LongestLook));
    React(player);
}

/// One shot at the ground in front of the post wakes the map.
void WakeEnemies(Player& player, SoldierModeController& mission) {
    if (player.FirstTime("wake the patrols")) {
        const auto& scope = mission.object.Require<ScopeController>();
        const Ray aim = scope.AimingRay();
        const Vec3 below = AngleAxis(IdlePitchDown, scope._vCamParent->Right()) * aim.direction;
        Snipe(player, mission, TargetAt(mission.transform, aim.origin + below * 100.0F, 1));
    }
}

/// The figure that a rifle must hit to stop this enemy: itself, or a vehicle's living crew.
const Component* FigureOf(const EnemyController& enemy) {
    for (const FigureRig* rig : enemy.object.GetAllInChildren<FigureRig>()) {
        if (!rig->object.Require<EnemyHealth>().IsDead()) {
            return rig;
        }
    }
    return nullptr;
}

/// Where a shell does most: on the wall under one who stands on a building, else at the feet or on the hull.
Target ShellTarget(const EnemyController& enemy) {
    constexpr float BelowRoof = 7;
    constexpr float Tolerance = 1.5F;
    const Vec3 feet = enemy.transform.Position();
    const auto footing = Physics::Raycast({feet + Axis::Up, -Axis::Up}, {MaskOf(DefaultLayer)});
    const bool isOnBuilding = footing && footing->collider->object.Get<IAreaDamageable>();
    const Vec3 lower = feet + Axis::Up * (isOnBuilding ? -BelowRoof : 0.5F);
    const bool isWholeInView = isOnBuilding || IsInSight(lower, enemy.object, MissionMasks::Bodies);
    return TargetAt(enemy.transform, isWholeInView ? lower : AimPoint(enemy), Tolerance);
}

Vec3 MiddleOf(const GiantPart& part) {
    return part.object.Require<Collider>().WorldBounds().Center();
}

/// A part in plain sight. Like any player it often takes an arm off before it goes for the kill.
const GiantPart* PickPart(Player& player, const EnemyController& giant) {
    std::vector<const GiantPart*> parts;
    for (const GiantPart* part : giant.object.GetAllInChildren<GiantPart>()) {
        if (!part->deactive && part->skinnedMeshRenderer->object.ActiveSelf() &&
            IsInSight(MiddleOf(*part), part->object, MissionMasks::Limbs)) {
            parts.push_back(part);
        }
    }
    player.Whim().Shuffle(parts);
    const bool wantsKill = !player.FirstTime(fmt::format("giant {}", giant.transform.SiblingIndex()));
    std::ranges::stable_partition(parts, [&](const GiantPart* part) { return part->dieOnShot == wantsKill; });
    return parts.empty() ? nullptr : parts.front();
}

} // namespace

void PlaySniper(Player& player, SoldierModeController& mission, bool isIdle) {
    if (isIdle) {
        WakeEnemies(player, mission);
        return;
    }
    for (const EnemyController* enemy : LivingEnemies(mission)) {
        if (const Component* figure = FigureOf(*enemy)) {
            const std::vector<const TNT*> barrels = BarrelsBeside(mission, *enemy);
            const Component& aimed = barrels.empty() ? *figure : *barrels.front();
            Snipe(player, mission, TargetAt(aimed.transform, AimPoint(aimed), 0.5F));
            return;
        }
    }
}

void PlayTank(Player& player, SoldierModeController& mission, bool isIdle) {
    if (isIdle) {
        WakeEnemies(player, mission);
    } else if (const auto enemies = LivingEnemies(mission); !enemies.empty()) {
        Snipe(player, mission, ShellTarget(*enemies.front()));
    }
}

void PlayGiantKiller(Player& player, SoldierModeController& mission, bool isIdle) {
    if (isIdle) {
        return;
    }
    for (const EnemyController* giant : LivingEnemies(mission)) {
        if (const GiantPart* part = PickPart(player, *giant)) {
            Snipe(player, mission, TargetAt(part->transform, MiddleOf(*part), 0.9F));
            return;
        }
    }
}

} // namespace bw
