/*
 * Turns points in the world into finger movements on the screen, with limited speed and some
 * random error. A caller picks a target from LivingEnemies or BarrelsBeside, gets its AimPoint,
 * and may check it with PixelOf or IsInSight. LookTowards then brings the view roughly round, and
 * SteerAim is called once per frame to close the rest while a finger is down. Nothing is
 * remembered between calls: each step measures the remaining angle afresh, so a moving target is
 * followed.
 */
#include "playtest/MissionAiming.h"

#include "content/art/figure/Figure.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "playtest/Player.h"
#include "soldier_modes/framework/aiming/AimingController.h"
#include "soldier_modes/framework/damage/EnemyGroundCheck.h"
#include "soldier_modes/framework/damage/TNT.h"
#include "soldier_modes/framework/mission/EnemyController.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {
namespace {

// As shares of the screen's width.
constexpr float FastestStep = 0.02F;
// On a screen 1000 pixels wide, the tremor is at most 1.2 pixels a frame and a tap lands at most
// 12 pixels off.
constexpr float Tremor = 0.0012F;
constexpr float TapScatter = 0.012F;
constexpr float EdgeMargin = 0.06F;

/// The share of the way that a thumb covers in a frame.
constexpr float SteerGain = 0.14F;
constexpr float NearEnoughDegrees = 4;
/// Of a blast's radius.
constexpr float SureReach = 0.8F;
constexpr int MostStrokes = 4;
// With 4 strokes, one LookTowards steers for at most 120 frames.
constexpr int StrokeFrames = 30;

/// The yaw (right) and pitch (up) that the view still has to be dragged through.
Vec2 TurnNeeded(const AimingController& controller, Vec3 point) {
    const Transform& aim = *controller._camRotation;
    // The direction is brought into the parent's space because it is compared with the local
    // angles of the aim.
    const Vec3 direction = aim.Parent()->InverseTransformDirection(point - controller.AimingRay().origin);
    const Vec3 wanted = EulerAngles(LookRotation(direction));
    const Vec3 now = aim.LocalEulerAngles();
    // The pitch has its arguments swapped, since a smaller x angle looks further up: from 350 to a
    // wanted 340 gives 10 up. DeltaAngle takes the short way round, so a yaw from 350 to 10 is 20,
    // not -340.
    return {DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)};
}

} // namespace

std::vector<EnemyController*> LivingEnemies(const SoldierModeController& mission) {
    std::vector<EnemyController*> enemies;
    for (const auto& enemy : mission.SpawnedModMap->AliveEnemies()) {
        if (enemy && enemy->object.ActiveInHierarchy()) {
            enemies.push_back(enemy);
        }
    }
    const Transform& eye = Camera::Main()->transform;
    // Sorts by the angle off the view's axis, not by distance. Enemies at equal angles keep the
    // map's order.
    std::ranges::stable_sort(enemies, {}, [&eye](const EnemyController* enemy) {
        return Angle(eye.Forward(), enemy->transform.Position() - eye.Position());
    });
    return enemies;
}

std::vector<const TNT*> BarrelsBeside(const SoldierModeController& mission, const EnemyController& enemy) {
    std::vector<const TNT*> barrels;
    for (const TNT* barrel : mission.object.GetAllInChildren<TNT>()) {
        Vec3 apart = enemy.transform.Position() - barrel->transform.Position();
        // For an enemy with an EnemyGroundCheck the height is ignored. With a radius of 5 the
        // reach is 4, so such an enemy 3 to the side and 6 up counts, while without the check his
        // distance of 6.7 rules him out.
        apart.y *= enemy.object.Get<EnemyGroundCheck>() ? 0 : 1;
        if (!barrel->IsTriggered() && glm::length(apart) < barrel->_explosiveRadius * SureReach) {
            barrels.push_back(barrel);
        }
    }
    return barrels;
}

Vec3 AimPoint(const Component& target) {
    if (const auto* rig = target.object.Get<FigureRig>()) {
        return rig->joints[FigureJoint::Chest]->TransformPoint({0, 0.8F, 0});
    }
    // A target without a rig or a collider is aimed at by its own position.
    const auto* collider = target.object.GetInChildren<Collider>();
    return collider ? collider->WorldBounds().Center() : target.transform.Position();
}

std::optional<Vec2> PixelOf(Vec3 point) {
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
    // A point behind the camera can project onto the screen too, so its depth must be positive.
    const bool isSeen = pixel.z > 0 && Rect{{0, 0}, Screen::Size()}.Contains(Vec2(pixel));
    return isSeen ? std::optional(Vec2(pixel)) : std::nullopt;
}

bool IsInSight(Vec3 point, const SceneObject& target, LayerMask mask) {
    const Vec3 eye = Camera::Main()->transform.Position();
    const auto hit = Physics::Raycast({eye, Normalized(point - eye)}, {.mask = mask});
    // A hit on a child's collider counts as well. Layers outside the mask do not block the view.
    return hit && hit->collider->transform.IsUnder(target.transform);
}

void React(Player& player) {
    player.Wait(player.Whim().Range(0.22F, 0.45F));
}

bool TapNear(Player& player, Vec3 point) {
    const auto pixel = PixelOf(point);
    if (pixel) {
        player.Tap(*pixel + player.Whim().InsideUnitCircle() * TapScatter * Screen::Size().x);
    }
    return pixel.has_value();
}

void PressAimButton(Player& player, const AimingController& controller) {
    // A finger still down from steering has to be lifted before it can press elsewhere.
    player.Release();
    player.Press(controller.StartScopeImage->rect.ScreenRect().Center());
}

float SteerAim(Player& player, const AimingController& controller, Vec3 point, float sensitivity) {
    // Dividing by sensitivity and frame time turns degrees into shares of the screen's width. With
    // 10 degrees left and a product of 5, the step is 1.4 / 5 = 0.28, which the next line cuts to
    // 0.02.
    Vec2 step = TurnNeeded(controller, point) * SteerGain / (sensitivity * Player::FrameSeconds);
    // The tremor is added after the cap, so the aim never quite stands still, even on the target.
    step = Normalized(step) * std::min(glm::length(step), FastestStep) + player.Whim().InsideUnitCircle() * Tremor;
    player.MoveTo(player.Finger() + step * Screen::Size().x);
    const Ray aim = controller.AimingRay();
    // Measures the miss at the target's own distance along the ray, so it is in world units
    // however far the target is.
    return glm::distance(point, aim.At(glm::distance(point, aim.origin)));
}

bool IsFingerCramped(const Player& player) {
    // The margin is taken from the width for both axes, so it is equally wide on all four sides.
    const Vec2 margin(EdgeMargin * Screen::Size().x);
    return !Rect{margin, Screen::Size() - margin}.Contains(player.Finger());
}

void LookTowards(Player& player, const AimingController& controller, Vec3 point) {
    const auto isNear = [&] { return glm::length(TurnNeeded(controller, point)) < NearEnoughDegrees; };
    // If the point is near enough at the start, nothing happens and a finger that is down stays
    // down. Otherwise the finger ends up lifted.
    for (int stroke = 0; stroke < MostStrokes && controller.IsModeActive() && !isNear(); ++stroke) {
        player.Release();
        player.Press(Screen::Size() * Vec2(0.5F, 0.45F));
        // A stroke also ends near the screen's edge, and the next one starts again from the
        // middle.
        for (int i = 0; i < StrokeFrames && !isNear() && !IsFingerCramped(player); ++i) {
            SteerAim(player, controller, point, controller._zoomSettings.RotationSensitivity);
        }
        player.Release();
    }
}

} // namespace bw
