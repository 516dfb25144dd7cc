/*
 * Builds one model on first request, and dresses it once, when it is first asked for as a
 * character.
 */
#include "core/equipment/SingleSoldierInventoryCreator.h"

#include "core/soldiers/DataTransferObject.h"

namespace bw {

SoldierItemController& SingleSoldierInventoryCreator::GetSoldierItemController(SoldierType type) {
    if (!_soldierItemController) {
        _soldierItemController = CreateModel(type);
    }
    return *_soldierItemController;
}

Transform& SingleSoldierInventoryCreator::GetCharacter(SoldierType type) {
    SoldierItemController& model = GetSoldierItemController(type);
    // The flag keeps later calls from loading the save again over what the soldier has come to
    // wear since.
    if (!std::exchange(_isDressed, true)) {
        Soldier& soldier = DataTransferObject::Instance()->GetSoldierByType(type);
        soldier.RefreshItemStatus();
        EquipSavedItems(soldier);
        model.ResetPreviewItems();
    }
    return model.transform;
}

} // namespace bw
