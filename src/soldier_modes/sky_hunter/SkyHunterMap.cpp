/*
 * Runs the tower as a queue of floors whose front is the one being fought. OnCreate expects the
 * queue to be filled; it lists each floor's enemies and subscribes to their deaths. No floor
 * starts until the helicopter arrives. From then on, a death that empties the front floor leads to
 * ChangeFloor, which drops cleared floors and starts the next, or raises AllFloorsClear.
 */
#include "soldier_modes/sky_hunter/SkyHunterMap.h"

#include "soldier_modes/framework/AllUnder.h"
#include "soldier_modes/sky_hunter/BreakableWindow.h"
#include "soldier_modes/sky_hunter/SkyHunterDamageReceiver.h"
#include "soldier_modes/sky_hunter/SkyHunterEnemyInitializer.h"
#include "soldier_modes/sky_hunter/SkyHunterModeController.h"
#include "soldier_modes/sky_hunter/SkyHunterTnt.h"

namespace bw {

void SkyHunterMap::SetFloorReferences() {
    // Cleared first so that a second call doesn't list the floors twice. ActiveEnemies is left
    // empty here because OnCreate fills it.
    FloorInteractables.clear();
    for (const Ref<Transform>& root : _floorRoots) {
        FloorInteractables.push_back({root->object.GetInChildren<SkyHunterMapFloorPoint>(),
                                      AllUnder<BreakableWindow>(root->object),
                                      AllUnder<SkyHunterEnemyInitializer>(root->object),
                                      {},
                                      AllUnder<SkyHunterTnt>(root->object)});
    }
}

void SkyHunterMap::OnCreate() {
    std::vector<Ref<EnemyController>> all;
    for (Floor& floor : FloorInteractables) {
        for (const Ref<SkyHunterEnemyInitializer>& initializer : floor.SkyHunterEnemyInitializers) {
            initializer->EnemyController->OnControllerDisabled.Subscribe(this, &SkyHunterMap::UpdateEnemyCount);
            floor.ActiveEnemies.push_back(initializer->EnemyController);
            all.push_back(initializer->EnemyController);
        }
    }
    SetupEnemies(all);
}

void SkyHunterMap::SetSkyHunterController(SkyHunterModeController& modeController) {
    _modeController = modeController;
    modeController.OnHelicopterArriveFirstFloor.Subscribe(this, [this] {
        _hasHelicopterArrived = true;
        ChangeFloor();
    });
}

Vec3 SkyHunterMap::MapStartTarget() const {
    // ChangeFloor doesn't run before the helicopter arrives, so until then this is the first
    // floor's point, even if its enemies are already dead.
    return FloorInteractables.at(0).SkyHunterMapFloorPoint->transform.Position();
}

void SkyHunterMap::ChangeFloor() {
    // With 0, 0 and 3 enemies left on the first three floors, two are dropped and the third
    // becomes current.
    while (!FloorInteractables.empty() && FloorInteractables.front().ActiveEnemies.empty()) {
        FloorInteractables.pop_front();
    }
    if (FloorInteractables.empty()) {
        AllFloorsClear();
        return;
    }
    OnFloorChanged(FloorInteractables.front().SkyHunterMapFloorPoint->transform);
    StartFloorInteractables();
}

void SkyHunterMap::StartFloorInteractables() {
    auto& receiver = _modeController->_helicopterRoot->object.Require<SkyHunterDamageReceiver>();
    const Floor& floor = FloorInteractables.front();
    for (const Ref<SkyHunterEnemyInitializer>& initializer : floor.SkyHunterEnemyInitializers) {
        initializer->StartEnemy(receiver);
    }
    for (const Ref<BreakableWindow>& window : floor.BreakableWindows) {
        window->ActivateInteraction();
    }
    for (const Ref<SkyHunterTnt>& barrel : floor.SkyHunterFloorObjects) {
        barrel->StartSearchingPlayer(receiver);
    }
}

void SkyHunterMap::UpdateEnemyCount(EnemyController& enemy) {
    // Enemies on later floors can die early, so every list is searched. Such a death changes no
    // floor while the front list still has someone in it.
    for (Floor& floor : FloorInteractables) {
        std::erase(floor.ActiveEnemies, &enemy);
    }
    if (_hasHelicopterArrived && !FloorInteractables.empty() && FloorInteractables.front().ActiveEnemies.empty()) {
        ChangeFloor();
    }
}

} // namespace bw
