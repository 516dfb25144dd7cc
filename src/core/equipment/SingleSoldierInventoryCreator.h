#pragma once

#include "core/equipment/SoldierWardrobe.h"
#include "engine/scene/Singleton.h"

namespace bw {

/// Dresses the one soldier of a level's mission. The first type asked for decides who that is: later calls give the
/// same model whatever their type.
class SingleSoldierInventoryCreator : public Singleton<SingleSoldierInventoryCreator>, public SoldierWardrobe {
public:
    SoldierItemController& GetSoldierItemController(SoldierType type) override;
    /// The dressed model, for the mission to place and switch on.
    Transform& GetCharacter(SoldierType type);

private:
    Ref<SoldierItemController> _soldierItemController;
    bool _isDressed = false;
};

} // namespace bw
