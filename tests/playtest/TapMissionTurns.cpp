/*
 * Plays one turn of a tapping mission by picking the first living enemy that is near enough in
 * height and in plain sight, then tapping him until something ends the fight. A barrel beside him
 * may get one tap first. Aiming, sight checks and the list of enemies come from the mission
 * helpers, and all randomness is drawn from the player's own whim.
 */
#include "playtest/TapMissionTurns.h"

#include "playtest/MissionAiming.h"
#include "playtest/Player.h"
#include "soldier_modes/framework/damage/Damageable.h"
#include "soldier_modes/framework/damage/TNT.h"
#include "soldier_modes/framework/mission/EnemyController.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {
namespace {

constexpr float QuickestTap = 0.26F;
constexpr float SlowestTap = 0.42F;
/// How often a player thinks of the barrel beside an enemy.
constexpr float BarrelChance = 0.4F;
/// An enemy further above the soldier is in mid-jump, or on a floor whose edge would take the bullet.
constexpr float HighestTarget = 6;

bool CanBeTapped(const Component& target) {
    const Vec3 point = AimPoint(target);
    return PixelOf(point) && IsInSight(point, target.object, MissionMasks::Limbs);
}

// Height is measured from where the soldier started the mission, so a start at y = 2 rules out
// enemies at y = 8 and above.
bool IsWithinReach(const EnemyController& enemy, const SoldierModeController& mission) {
    return enemy.transform.Position().y - mission._characterStartPosition->Position().y < HighestTarget;
}

void TapOnce(Player& player, const Component& target) {
    TapNear(player, AimPoint(target));
    player.Wait(player.Whim().Range(QuickestTap, SlowestTap));
}

} // namespace

void PlayTapMission(Player& player, SoldierModeController& mission, bool isIdle) {
    const std::vector<EnemyController*> enemies = LivingEnemies(mission);
    const auto found = std::ranges::find_if(
        enemies, [&mission](const auto* enemy) { return IsWithinReach(*enemy, mission) && CanBeTapped(*enemy); });
    if (isIdle || found == enemies.end()) {
        return;
    }
    const EnemyController& enemy = **found;
    const auto& health = enemy.object.Require<EnemyHealth>();
    React(player);
    std::vector<const TNT*> barrels = BarrelsBeside(mission, enemy);
    // Hidden barrels go before the chance is drawn, so the front one, if any, can be tapped.
    std::erase_if(barrels, [](const TNT* barrel) { return !CanBeTapped(*barrel); });
    if (!barrels.empty() && player.Whim().Value() < BarrelChance) {
        TapOnce(player, *barrels.front());
    }
    // Each tap is followed by a wait of 0.26 to 0.42, in which the enemy may die or hide or the
    // mission may end, so all three are checked again before the next one.
    while (mission.IsPlaying() && !health.IsDead() && CanBeTapped(enemy)) {
        TapOnce(player, enemy);
    }
}

} // namespace bw
