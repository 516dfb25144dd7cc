/*
 * Answers whether a soldier can be upgraded, from its saved cards and the player's money, and
 * supplies the roster's order and count. CardProgress is a snapshot, so build a new one after
 * cards or levels change.
 */
#include "meta/soldiers/SoldierUpgrade.h"

#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "meta/lobby/MoneyChestUI.h"

#include <fmt/core.h>

#include <cctype>

namespace bw {

CardProgress::CardProgress(const Soldier& soldier)
    : owned(SaveManager::Instance()->LoadSoldierCardAmount(soldier.soldierType)),
      required(soldier.GetRequiredCardAmount()), isAtMaxLevel(soldier.soldierLevel >= Soldier::MaxLevel),
      canUpgrade(!soldier.IsLocked() && !isAtMaxLevel && owned >= required) {}

std::string CardProgress::Caption() const {
    return isAtMaxLevel ? "MAX" : fmt::format("{0}/{1}", owned, required);
}

float CardProgress::Share() const {
    return isAtMaxLevel ? 1 : InverseLerp(0, static_cast<float>(required), static_cast<float>(owned));
}

bool CanAffordUpgrade() {
    return ResourceManager::Instance()->TotalMoney() >= SoldierUpgradePrice;
}

bool PayForUpgrade(const Soldier& soldier) {
    // The cards are checked first, so a soldier that can't level up never brings up the offer of
    // money.
    return CardProgress(soldier).canUpgrade && PayElseOfferMoney(SoldierUpgradePrice);
}

std::vector<Soldier*> SoldiersByUnlockLevel() {
    std::vector<Soldier*> soldiers = DataTransferObject::Instance()->soldiers;
    // This sorts a copy, so the registry keeps its order. Soldiers with equal unlock levels stay
    // in registry order.
    std::ranges::stable_sort(soldiers, {}, &Soldier::unlockAt);
    return soldiers;
}

std::string UnlockedSoldierCount() {
    const DataTransferObject& registry = *DataTransferObject::Instance();
    return fmt::format("{}/{}", registry.GetUnlockedSoldiers().size(), registry.soldiers.size());
}

} // namespace bw
