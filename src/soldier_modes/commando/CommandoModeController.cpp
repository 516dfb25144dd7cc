/*
 * Keeps the commando's running health and magazine and announces their changes. The level's stats
 * are copied into upgrades, where hits then lower the health, while magazineSize stays fixed as
 * the amount a reload restores.
 */
#include "soldier_modes/commando/CommandoModeController.h"

#include "soldier_modes/commando/CommandoMap.h"
#include "soldier_modes/commando/CommandoShooter.h"
#include "soldier_modes/commando/ShellCasing.h"
#include "soldier_modes/framework/mission/SoldierModData.h"

namespace bw {

void CommandoModeController::SetCharacterProperties(Transform& character) {
    // Enemies and their bullets reach the soldier through this reference, so it must be set before
    // the first wave jumps in.
    commandoShooter = shooterRig(character.object);
    commandoShooter->SetCharacter(*shellCasing, *hitFallTransform, *hitSuccessTransform, *hidePoint, *revealPoint,
                                  *this);
}

void CommandoModeController::ApplyModeSoldierStats() {
    SoldierModeController::ApplyModeSoldierStats();
    // Filled in the order in which ModeUpgrades declares its fields.
    upgrades = {static_cast<float>(CurrentLevelStat.health), CurrentLevelStat.magazineSize,
                CurrentLevelStat.reloadSpeed, static_cast<float>(CurrentLevelStat.damage)};
    SetBulletCount(upgrades.magazineSize);
}

void CommandoModeController::OnMapInstantiated() {
    SpawnedModMap->object.Require<CommandoMap>().Init(*this);
    OnModeStart.Subscribe(this, &CommandoModeController::StartMode);
}

void CommandoModeController::StartMode() {
    object.Require<CommandoModData>().LoadData(upgrades.health);
    // Sends the same count again for listeners that subscribed after the stats were applied.
    SetBulletCount(currentBulletCount);
}

void CommandoModeController::NotifyBulletConsume() {
    // The caller must have a bullet left, as the count is not held at zero here.
    SetBulletCount(currentBulletCount - 1);
}

void CommandoModeController::NotifyReload() {
    SetBulletCount(upgrades.magazineSize);
}

void CommandoModeController::SetBulletCount(int count) {
    currentBulletCount = count;
    events.OnBulletCountChange(count);
}

void CommandoModeController::NotifyHealthReduce(float damageTaken) {
    upgrades.health -= damageTaken;
    _soldierModData->InGameHealth.Set(upgrades.health);
}

} // namespace bw
