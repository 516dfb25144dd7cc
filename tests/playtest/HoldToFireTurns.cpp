#include "playtest/HoldToFireTurns.h"

#include "playtest/MissionAiming.h"
#include "playtest/Player.h"
#include "soldier_modes/framework/mission/EnemyController.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "soldier_modes/hold_to_fire/HoldToFireController.h"

namespace bw {
namespace {

/// After this long the player looks for a better target.
constexpr float LongestChase = 2.5F;
/// An idle player's one shot in this many seconds wakes those who have come since the last.
constexpr float IdleSeconds = 4;
/// The time it takes to see that the target has fallen.
constexpr float WatchSeconds = 0.27F;

/// The runner who is closest; in the other missions, the enemy in sight who is nearest to the crosshair.
EnemyController* ChooseTarget(const SoldierModeController& mission, const HoldToFireController& controller) {
    std::vector<EnemyController*> enemies = LivingEnemies(mission);
    if (mission.SoldierType == SoldierType::AutoRifler) {
        std::ranges::stable_sort(enemies, {}, [&](const EnemyController* enemy) {
            return glm::distance(enemy->transform.Position(), mission.transform.Position());
        });
    } else {
        std::ranges::stable_partition(enemies, [&](const EnemyController* enemy) {
            return IsInSight(AimPoint(*enemy), enemy->object, controller._damageableLayer);
        });
    }
    return enemies.empty() ? nullptr : enemies.front();
}

void Chase(Player& player, SoldierModeController& mission, const HoldToFireController& controller,
           const EnemyController& target) {
    const auto& health = target.object.Require<EnemyHealth>();
    const auto isPresent = [&] { return !health.IsDead() && target.object.ActiveInHierarchy(); };
    const double start = player.Seconds();
    while (isPresent() && mission.IsPlaying() && player.Seconds() - start < LongestChase && !IsFingerCramped(player)) {
        SteerAim(player, controller, AimPoint(target), controller._zoomSettings.RotationSensitivity);
    }
    if (health.IsDead()) {
        player.Wait(WatchSeconds);
    }
}

void WakeEnemies(Player& player, const SoldierModeController& mission, const HoldToFireController& controller) {
    if (mission.SoldierType != SoldierType::AutoRifler) {
        const SoldierProperty<int>& magazine = controller._sniperModData->InGameMagazine;
        const int rounds = magazine.Get();
        PressAimButton(player, controller);
        player.WaitAtMost(IdleSeconds, [&] { return magazine.Get() != rounds; });
        player.Release();
    }
    player.WaitAtMost(IdleSeconds, [&] { return !mission.IsPlaying(); });
}

} // namespace

void PlayHoldToFire(Player& player, SoldierModeController& mission, bool isIdle) {
    const auto& controller = mission.object.Require<HoldToFireController>();
    if (!controller.IsModeActive()) {
        return;
    }
    if (isIdle) {
        WakeEnemies(player, mission, controller);
        return;
    }
    const EnemyController* target = ChooseTarget(mission, controller);
    if (!target || controller.IsReloading()) {
        player.Release();
        return;
    }
    if (!player.IsDown() || !controller.IsAiming() || IsFingerCramped(player)) {
        React(player);
        PressAimButton(player, controller);
    }
    Chase(player, mission, controller, *target);
}

} // namespace bw
