/*
 * Keeps the models in a map by soldier type. At the start it refreshes and dresses each soldier on
 * the roster, and a model is built when its first item is put on.
 */
#include "core/equipment/SoldierInventoryManager.h"

#include "core/soldiers/DataTransferObject.h"

namespace bw {

SoldierItemController& SoldierInventoryManager::GetSoldierItemController(SoldierType type) {
    Ref<SoldierItemController>& model = _soldierItemControllers[type];
    if (!model) {
        model = CreateModel(type);
    }
    return *model;
}

Transform* SoldierInventoryManager::GetCharacter(SoldierType type) {
    // Indexing adds a null entry for a type not seen yet, which GetSoldierItemController can fill
    // later; no model is made here.
    SoldierItemController* model = _soldierItemControllers[type];
    if (!model) {
        return nullptr;
    }
    model->ResetPreviewItems();
    return &model->transform;
}

void SoldierInventoryManager::UpdateAvailableStatus(Soldier& soldier) {
    soldier.RefreshItemStatus();
}

void SoldierInventoryManager::OnStart() {
    for (Soldier* soldier : DataTransferObject::Instance()->soldiers) {
        UpdateAvailableStatus(*soldier);
        EquipSavedItems(*soldier);
    }
}

} // namespace bw
