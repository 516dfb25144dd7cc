/*
 * Plays one turn of the anti-aircraft mission: it picks the living enemy at the smallest angle
 * from the camera's forward direction and steers the gun towards it with small finger moves. A
 * turn deals with one target at most, so shooting down several takes repeated calls.
 */
#include "playtest/AntiAirTurns.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "playtest/MissionAiming.h"
#include "playtest/Player.h"
#include "soldier_modes/anti_air/Aircraft.h"
#include "soldier_modes/anti_air/AntiAirController.h"

namespace bw {
namespace {

// As shares of the screen's width.
constexpr float FastestStep = 0.012F;
constexpr float Tremor = 0.002F;
/// The share of the way that a thumb covers in a frame.
constexpr float SteerGain = 0.09F;

void SteerGun(Player& player, const AntiAirController& gun, Vec3 point) {
    const Transform& eye = Camera::Main()->transform;
    const Vec3 seen = eye.InverseTransformDirection(point - eye.Position());
    // Yaw and pitch from the camera to the point, in degrees; a point straight ahead gives zero
    // for both.
    const Vec2 degrees = Vec2(std::atan2(seen.x, seen.z), std::atan2(seen.y, seen.z)) * Rad2Deg;
    const Vec2 step = degrees * SteerGain / gun.rotationSpeed;
    const float width = Screen::Size().x;
    // The cap shortens a long step but keeps its direction. On a screen 1000 wide the finger moves
    // at most 12 a frame, plus a tremor of up to 2.
    player.MoveTo(player.Finger() + Normalized(step) * std::min(glm::length(step), FastestStep * width) +
                  player.Whim().InsideUnitCircle() * Tremor * width);
}

} // namespace

void PlayAntiAir(Player& player, SoldierModeController& mission, bool isIdle) {
    const auto& gun = mission.object.Require<AntiAirController>();
    std::vector<EnemyController*> enemies = LivingEnemies(mission);
    if (isIdle || enemies.empty()) {
        return;
    }
    React(player);
    const Transform& eye = Camera::Main()->transform;
    const auto offSight = [&eye](const EnemyController* enemy) {
        return Angle(eye.Forward(), AimPoint(*enemy) - eye.Position());
    };
    const auto& target = std::ranges::min(enemies, {}, offSight)->object.Require<Aircraft>();
    // A finger that has run out of room is lifted and put down again at the middle of the width,
    // which gives it space to drag.
    if (!player.IsDown() || IsFingerCramped(player)) {
        player.Release();
        player.Press(Screen::Size() * Vec2(0.5F, 0.35F));
    }
    while (mission.IsPlaying() && target.object.ActiveSelf() && !IsFingerCramped(player)) {
        SteerGun(player, gun, AimPoint(target));
    }
    if (!target.object.ActiveSelf()) {
        player.Wait(0.15F);
    }
}

} // namespace bw
