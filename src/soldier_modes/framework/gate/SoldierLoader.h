#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

namespace bw {

class SoldierModeController;
class SoldierTransition;

/// Puts the selected soldiers' missions behind a level's gates when the scene has loaded, the first behind the nearest.
/// Gates beyond the selection get none. The level's SoldierTransitionWeaponOffer is on the same object.
class SoldierLoader final : public Component {
public:
    std::vector<Ref<SoldierTransition>> _soldierTransitions;
    /// Takes `_testSoldiers` instead of the selection, as soon as it is created.
    bool _testMode = false;
    std::vector<SoldierType> _testSoldiers;

private:
    void OnCreate() override;
    void OnEnable() override;
    void CreateSoldiers();
    void FillGates(const std::vector<SoldierType>& soldiers);
};

/// The same for a bonus level, whose one gate has a fixed soldier and shows no card.
class SingleSoldierLoader final : public Component {
public:
    SoldierType _soldierToLoad = SoldierType::Sniper;
    Ref<SoldierTransition> _soldierTransition;

private:
    void OnEnable() override;
    void CreateSoldiers();
};

/// Makes a mission for a gate at `position`. The template's own pose says where its stage lies from there; a `facing`
/// swings the stage about the gate until the mission looks that way.
SoldierModeController& InstantiateMission(const Template<SoldierModeController>& mission, Vec3 position,
                                          std::optional<Vec3> facing = {});

} // namespace bw
