/*
 * Turns item data into scene objects and puts them on soldiers' models. An equipped item goes both
 * to the model, which shows it, and to the SoldierInventory, which records it; a preview goes to
 * the model alone. EquipSavedItems puts on each item without saving, then saves once at the end.
 */
#include "core/equipment/SoldierWardrobe.h"

#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Log.h"

namespace bw {
namespace {

SoldierItem& CreateItem(const SoldierItemData& data) {
    SoldierItem& item = Instantiate(data.ItemPrefab);
    if (const auto* gear = dynamic_cast<const SoldierGearData*>(&data)) {
        // The model finds the gear child to show by this name, so it must be set before the item
        // is equipped.
        item.object.name = gear->GearName;
    }
    return item;
}

} // namespace

SoldierInventory& SoldierWardrobe::GetSoldierInventoryByType(SoldierType type) const {
    return DataTransferObject::Instance()->GetSoldierByType(type).SoldierInventory;
}

void SoldierWardrobe::CreateAndEquipItem(Soldier& soldier, SoldierItemData& item, bool isSaving) {
    SoldierItem& object = CreateItem(item);
    GetSoldierItemController(soldier.soldierType).EquipItem(item.SoldierItemType, object, false);
    // This destroys the object worn before, so the model is given the new one first.
    soldier.SoldierInventory.WearItem(item, object);
    if (isSaving) {
        soldier.SoldierInventory.SaveInventory();
    }
}

void SoldierWardrobe::CreateAndPreviewItem(const Soldier& soldier, const SoldierItemData& item) {
    GetSoldierItemController(soldier.soldierType).SetPreviewItem(item.SoldierItemType, CreateItem(item));
}

SoldierItemController& SoldierWardrobe::CreateModel(SoldierType type) const {
    Soldier& soldier = DataTransferObject::Instance()->GetSoldierByType(type);
    SoldierItemController& model = Instantiate(soldier.soldierModel, _charactersParent);
    model.object.SetActive(false);
    ExtensionMethods::ResetTransformAll(model.transform);
    model.Init(soldier.SoldierInventory);
    return model;
}

void SoldierWardrobe::EquipSavedItems(Soldier& soldier) {
    const std::vector<std::string> saved = SaveManager::Instance()->LoadEquippedSoldierItem(soldier.soldierType);
    const auto wearStarting = [&](bool weaponOnly) {
        for (const auto& [name, item] : soldier.SoldierItems) {
            if (item->IsStartingItem && (!weaponOnly || item->SoldierItemType == SoldierItemType::Weapon)) {
                CreateAndEquipItem(soldier, *item, false);
            }
        }
    };
    // A list of four empty names is not empty: it gets no starting gear here, only the weapon
    // further down.
    if (saved.empty()) {
        wearStarting(false);
    }
    // The slot comes from the item found, not from the name's place in the list.
    for (const std::string& name : saved) {
        if (const auto found = soldier.SoldierItems.find(name); found != soldier.SoldierItems.end()) {
            CreateAndEquipItem(soldier, *found->second, false);
        } else if (!name.empty()) {
            Log::Warning("The save file gives {} the unknown item \"{}\"", ToString(soldier.soldierType), name);
        }
    }
    // Every mission fires the bullets of the weapon in hand, so a save that leaves the hand empty cannot stand.
    if (!soldier.SoldierInventory.GetSlotByType(SoldierItemType::Weapon).ItemData) {
        wearStarting(true);
    }
    // Unknown names drop out of the save here, and starting items just put on enter it.
    soldier.SoldierInventory.SaveInventory();
}

} // namespace bw
