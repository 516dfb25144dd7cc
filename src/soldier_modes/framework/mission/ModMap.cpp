/*
 * Counts a map's enemies down to its win. SetMapProperties has to come first, as SetupEnemies
 * already uses the canvas. From then on each death event shortens the list, updates the HUD and
 * tests for the end.
 */
#include "soldier_modes/framework/mission/ModMap.h"

#include "core/resources/ResourceManager.h"
#include "soldier_modes/framework/AllUnder.h"
#include "soldier_modes/framework/hud/ModCoreCanvasController.h"
#include "soldier_modes/framework/mission/EnemyController.h"
#include "soldier_modes/framework/mission/EnemyInitializer.h"

namespace bw {

void ModMap::SetMapProperties(ModCoreCanvasController& canvas, SoldierType soldierType) {
    _modCoreCanvasController = canvas;
    _soldierType = soldierType;
}

void ModMap::SetupEnemies(std::vector<Ref<EnemyController>> spawnedEnemies) {
    // The stats are set before the enemies are listed and shown to the HUD.
    for (const auto& initializer : EnemyInitializers) {
        initializer->SetEnemyStats(_chapterCompleteCount, _chapterIndex);
    }
    _aliveEnemies = std::move(spawnedEnemies);
    for (const auto& enemy : _aliveEnemies) {
        enemy->OnControllerDisabled.Subscribe(this, &ModMap::NotifyOnDeath);
    }
    _modCoreCanvasController->SetAliveEnemies(_aliveEnemies);
}

void ModMap::GetEnemies() {
    EnemyInitializers = AllUnder<EnemyInitializer>(object);
}

// Follows the order of `EnemyInitializers`, which must be filled beforehand; otherwise the result
// is empty.
std::vector<Ref<EnemyController>> ModMap::PlacedEnemies() const {
    std::vector<Ref<EnemyController>> enemies;
    for (const auto& initializer : EnemyInitializers) {
        enemies.push_back(initializer->EnemyController);
    }
    return enemies;
}

void ModMap::NotifyOnDeath(EnemyController& enemy) {
    // A second event from the same enemy finds nothing to erase, so it neither raises the kill
    // count nor completes the objective again.
    if (std::erase(_aliveEnemies, &enemy) > 0) {
        _modCoreCanvasController->HandleSoldierDeath(enemy);
        CheckWinCondition();
    }
}

void ModMap::CheckWinCondition() {
    if (_aliveEnemies.empty()) {
        // Listeners hear of the win before the soldier's card is gathered.
        OnObjectiveComplete();
        ResourceManager::Instance()->GatherSoldierCard(_soldierType);
    }
}

} // namespace bw
