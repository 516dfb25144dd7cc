#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <vector>

namespace bw {

/// How the scripted player sees and aims in a mission: with a thumb's speed and tremor, and a moment to react.
///
///     LookTowards(player, controller, AimPoint(*enemy));
///     PressAimButton(player, controller);
///     while (SteerAim(player, controller, AimPoint(*enemy), controller._zoomSettings.AimingSensitivity) > 0.6F) {}
///     player.Release();
class AimingController;
class Component;
class EnemyController;
class Player;
class SceneObject;
class SoldierModeController;
class TNT;

/// Those that are alive and have appeared, nearest to the middle of the view first.
std::vector<EnemyController*> LivingEnemies(const SoldierModeController& mission);

/// The whole barrels whose blast would surely reach the enemy, or the building that he stands on.
std::vector<const TNT*> BarrelsBeside(const SoldierModeController& mission, const EnemyController& enemy);

/// A figure's chest; for anything else, the middle of its first collider.
Vec3 AimPoint(const Component& target);

/// The pixel at which a point is seen, if it is on the screen.
std::optional<Vec2> PixelOf(Vec3 point);

/// Whether a ray from the camera to the point first meets `target` or a part of it.
bool IsInSight(Vec3 point, const SceneObject& target, LayerMask mask);

/// Lets about a third of a second pass.
void React(Player& player);

/// Taps as near the point as a thumb does. False, and no time passes, if it is off the screen.
bool TapNear(Player& player, Vec3 point);

/// Puts the finger down on the aim button.
void PressAimButton(Player& player, const AimingController& controller);

/// One frame of dragging the crosshair towards the point with the finger that is down, at the sensitivity in force.
/// Returns by how many world units the aim now misses it.
float SteerAim(Player& player, const AimingController& controller, Vec3 point, float sensitivity);

/// Whether the finger has come so near an edge of the screen that it should be lifted and put down again.
bool IsFingerCramped(const Player& player);

/// Unless the point is near the crosshair already, turns the view to it with strokes on the bare screen.
void LookTowards(Player& player, const AimingController& controller, Vec3 point);

} // namespace bw
