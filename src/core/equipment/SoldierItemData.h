#pragma once

#include "core/equipment/SoldierItem.h"
#include "core/equipment/SoldierItemType.h"
#include "core/soldiers/SoldierStat.h"
#include "core/soldiers/SoldierType.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace bw {

/// A weapon or a piece of gear of one soldier, who owns it. Of shared gear every soldier has a copy: each becomes
/// available with its own soldier's level, but all are unlocked together.
class SoldierItemData {
public:
    SoldierItemData(const SoldierItemData&) = delete;
    SoldierItemData& operator=(const SoldierItemData&) = delete;
    virtual ~SoldierItemData() = default;

    const bw::SoldierItemType SoldierItemType;
    SoldierItemQuality Quality = SoldierItemQuality::Common;
    /// Shown to the player and kept in the save file; unique within the soldier.
    std::string ItemName;
    /// The soldier level from which it can be bought.
    int AvailableLevel = 0;
    bool IsSpecialItem = false;
    int ItemCost = 0;
    /// Worn and unlocked from the start.
    bool IsStartingItem = false;
    int AdditionalStat = 0;

    /// Supplied by content/.
    Template<SoldierItem> ItemPrefab;
    SpritePtr ButtonSprite;

    /// As of the last `Soldier::RefreshItemStatus`, which runs before a soldier is dressed and after an upgrade.
    bool IsAvailable = false;
    bool IsUnlocked = false;

    virtual void ApplyStat(SoldierStat& stat) const = 0;
    virtual int GetInGameAdditionalStat() const = 0;

    void UnlockItem(bool isSaving);
    /// Unlocks it and saves that under the key of the given soldier.
    void UnlockDirect(SoldierType type);

    /// Hands the item to a soldier, neither available nor unlocked.
    void SetInitialProperties(SoldierType owner);
    void EnableAvailableStatus() { IsAvailable = true; }
    /// Unlocked when it is a starting item, or when the save key of any soldier who has it says so.
    void LoadUnlockStatus();

    /// Makes these the copies of one piece.
    static void ShareUnlock(const std::vector<SoldierItemData*>& copies);

protected:
    explicit SoldierItemData(bw::SoldierItemType slot) : SoldierItemType(slot) {}

private:
    SoldierType _soldierType = SoldierType::Sniper;
    std::vector<SoldierItemData*> _copies{this};
};

/// Adds to the damage.
class SoldierWeaponData final : public SoldierItemData {
public:
    SoldierWeaponData() : SoldierItemData(bw::SoldierItemType::Weapon) {}

    /// Supplied by content/ together with the soldier's mission, and handed on to the weapon's object.
    Template<SoldierBullet> bulletPrefab;

    void ApplyStat(SoldierStat& stat) const override { stat.damage += GetInGameAdditionalStat(); }
    int GetInGameAdditionalStat() const override;
};

/// Adds to the health.
class SoldierGearData final : public SoldierItemData {
public:
    SoldierGearData(bw::SoldierItemType slot, std::string gearName)
        : SoldierItemData(slot), GearName(std::move(gearName)) {}

    /// The child of the model's root for this slot that shows the piece.
    std::string GearName;

    void ApplyStat(SoldierStat& stat) const override { stat.health += GetInGameAdditionalStat(); }
    int GetInGameAdditionalStat() const override { return AdditionalStat; }
};

} // namespace bw
