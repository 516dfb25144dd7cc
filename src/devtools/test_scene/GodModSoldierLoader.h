#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class SoldierModeController;
class SoldierTransition;

struct MissionTemplate {
    SoldierType soldierType = SoldierType::Sniper;
    Template<SoldierModeController> build;
};

/// The test scene's soldier loader. It puts the selected soldiers' missions behind the gates one after another, the
/// last soldier's behind all that are left, and after a won mission loads the scene again with that soldier's next map.
/// The scene's SoldierTransitionWeaponOffer is on the same object.
class GodModSoldierLoader final : public Component {
public:
    /// At least one.
    std::vector<MissionTemplate> _soldierControllers;
    std::vector<Ref<SoldierTransition>> _soldierTransitions;
    /// Places `_testSoldiers` instead, one to a gate, as soon as it is created; winning then loads nothing.
    bool _testMode = false;
    std::vector<SoldierType> _testSoldiers;

    /// The first template when none is that soldier's.
    const Template<SoldierModeController>& SoldierTypeToController(SoldierType soldierType) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    void CreateSoldiers();
    Routine PlaceInTurn(std::vector<SoldierType> types);
    SoldierModeController& Place(SoldierType type, SoldierTransition& gate);
    void LoadScene();

    /// Of the mission placed last.
    SoldierType _soldierType = SoldierType::Sniper;
};

} // namespace bw
