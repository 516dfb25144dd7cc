#pragma once

#include "core/equipment/SoldierItemController.h"

namespace bw {

class SoldierItemData;

/// Builds soldiers' models and dresses them: what the lobby's SoldierInventoryManager and the level's
/// SingleSoldierInventoryCreator have in common. Models belong to the scene and start switched off.
class SoldierWardrobe {
public:
    virtual ~SoldierWardrobe() = default;

    Ref<Transform> _charactersParent;

    /// The soldier's model, made on first use.
    virtual SoldierItemController& GetSoldierItemController(SoldierType type) = 0;
    SoldierInventory& GetSoldierInventoryByType(SoldierType type) const;

    /// Wears the item, whether or not it is unlocked.
    void CreateAndEquipItem(Soldier& soldier, SoldierItemData& item, bool isSaving);
    /// Shows the item on the model; nothing is worn or saved.
    void CreateAndPreviewItem(const Soldier& soldier, const SoldierItemData& item);

protected:
    SoldierItemController& CreateModel(SoldierType type) const;
    /// Wears what the save file names, or the starting items when it names nothing. A hand that it leaves empty gets
    /// the starting weapon.
    void EquipSavedItems(Soldier& soldier);
};

} // namespace bw
