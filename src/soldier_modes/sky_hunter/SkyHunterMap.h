#pragma once

#include "soldier_modes/framework/mission/ModMap.h"

#include <deque>

namespace bw {

class BreakableWindow;
class SkyHunterEnemyInitializer;
class SkyHunterModeController;
class SkyHunterTnt;

/// The middle of a floor's circle, at the height that the helicopter flies there.
class SkyHunterMapFloorPoint final : public Component {};

/// A tower that is cleared floor by floor. Only the current floor fights; one with nobody left on it is passed over.
class SkyHunterMap final : public ModMap {
public:
    struct Floor {
        Ref<bw::SkyHunterMapFloorPoint> SkyHunterMapFloorPoint;
        std::vector<Ref<BreakableWindow>> BreakableWindows;
        std::vector<Ref<SkyHunterEnemyInitializer>> SkyHunterEnemyInitializers;
        std::vector<Ref<EnemyController>> ActiveEnemies;
        /// The barrels.
        std::vector<Ref<SkyHunterTnt>> SkyHunterFloorObjects;
    };

    /// In the order they are played.
    std::vector<Ref<Transform>> _floorRoots;
    /// The floors still to clear, the current one first.
    std::deque<Floor> FloorInteractables;
    /// With the new floor's point.
    Event<Transform&> OnFloorChanged;
    Event<> AllFloorsClear;

    /// Fills `FloorInteractables` from what is under each of `_floorRoots`.
    void SetFloorReferences();
    void SetSkyHunterController(SkyHunterModeController& modeController);
    Vec3 MapStartTarget() const;

private:
    void OnCreate() override;

    void ChangeFloor();
    void StartFloorInteractables();
    void UpdateEnemyCount(EnemyController& enemy);

    Ref<SkyHunterModeController> _modeController;
    bool _hasHelicopterArrived = false;
};

} // namespace bw
