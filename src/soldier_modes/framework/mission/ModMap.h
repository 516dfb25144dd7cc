#pragma once

#include "core/environment/LightningController.h"
#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"

namespace bw {

class EnemyController;
class EnemyInitializer;
class ModCoreCanvasController;

/// The root of a mission's map, under the mission's own. It keeps the list of living enemies and says when that is
/// empty. It is built hidden, so a subclass's `OnCreate` runs when the gate shows it.
class ModMap : public Component {
public:
    std::vector<Ref<EnemyInitializer>> EnemyInitializers;
    std::string ChapterName;
    bool UseCustomLightSettings = false;
    bw::CustomLightningSettings CustomLightningSettings;
    Event<> OnObjectiveComplete;

    void SetMapProperties(ModCoreCanvasController& canvas, SoldierType soldierType);
    /// Call it once, with every enemy of the map, those of later waves too.
    void SetupEnemies(std::vector<Ref<EnemyController>> spawnedEnemies);
    const std::vector<Ref<EnemyController>>& AliveEnemies() const { return _aliveEnemies; }
    /// Fills `EnemyInitializers` with all those under the map.
    void GetEnemies();
    /// The enemy of each initializer, for a map whose enemies all stand on it from the start.
    std::vector<Ref<EnemyController>> PlacedEnemies() const;

private:
    void NotifyOnDeath(EnemyController& enemy);
    void CheckWinCondition();

    Ref<ModCoreCanvasController> _modCoreCanvasController;
    std::vector<Ref<EnemyController>> _aliveEnemies;
    SoldierType _soldierType = SoldierType::Sniper;
    int _chapterCompleteCount = 0;
    int _chapterIndex = 0;
};

} // namespace bw
