#pragma once

#include "core/soldiers/SoldierType.h"

#include <vector>

namespace bw {

class SoldierItemData;

enum class ChestItemType { Gem, Money, Button, Star, SoldierCard, SoldierWeapon, SoldierGear, SoldierGearBundle };

/// In the enum's order, as `DataNode::Choice` takes them.
inline constexpr std::array<std::string_view, 8> ChestItemTypeNames{
    "Gem", "Money", "Button", "Star", "SoldierCard", "SoldierWeapon", "SoldierGear", "SoldierGearBundle"};

/// One reward, or the row of a chest that it is made from. The roster owns the soldier and the items.
struct ChestRewardData {
    ChestItemType ItemType = ChestItemType::Gem;
    /// Of a currency or of cards.
    int Amount = 0;
    std::vector<bw::SoldierItemData*> BundleItems;
    /// These two are chosen when the chest is opened.
    SoldierConfigs::Soldier* Soldier = nullptr;
    bw::SoldierItemData* SoldierItemData = nullptr;

    ChestRewardData Clone() const { return *this; }
    /// Gives it to the player and saves that at once.
    void Grant() const;
};

constexpr bool IsCurrency(ChestItemType type) {
    return type <= ChestItemType::Star;
}

} // namespace bw
