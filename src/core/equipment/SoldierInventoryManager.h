#pragma once

#include "core/equipment/SoldierWardrobe.h"
#include "engine/scene/Singleton.h"

#include <map>

namespace bw {

/// Dresses all soldiers when the lobby starts. There is one model of each, which the screens pass between them.
class SoldierInventoryManager : public Singleton<SoldierInventoryManager>, public SoldierWardrobe {
public:
    SoldierItemController& GetSoldierItemController(SoldierType type) override;
    /// The model in what it really wears, previews ended; null before this has started.
    Transform* GetCharacter(SoldierType type);

    void UpdateAvailableStatus(Soldier& soldier);
    void HideSoldierWeapon(SoldierType type) { GetSoldierItemController(type).HideWeapon(); }
    void ShowSoldierWeapon(SoldierType type) { GetSoldierItemController(type).ShowWeapon(); }

private:
    void OnStart() override;

    std::map<SoldierType, Ref<SoldierItemController>> _soldierItemControllers;
};

} // namespace bw
