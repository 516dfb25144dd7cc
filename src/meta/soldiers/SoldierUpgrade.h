#pragma once

#include "core/soldiers/SoldierType.h"

#include <vector>

namespace bw {

/// The money that an upgrade costs besides its cards, everywhere but on the soldiers screen's own cards.
inline constexpr int SoldierUpgradePrice = 1000;

/// How near a soldier is to its next level, as saved now.
struct CardProgress {
    explicit CardProgress(const Soldier& soldier);

    int owned;
    int required;
    bool isAtMaxLevel;
    /// Unlocked, below the highest level, and with enough cards.
    bool canUpgrade;

    /// "3/10", or "MAX".
    std::string Caption() const;
    float Share() const;
};

bool CanAffordUpgrade();
/// Pays the money for an upgrade that the cards allow, or offers more money; the caller then upgrades.
bool PayForUpgrade(const Soldier& soldier);

/// The registry's soldiers, those that unlock first in front.
std::vector<Soldier*> SoldiersByUnlockLevel();
/// "2/9".
std::string UnlockedSoldierCount();

} // namespace bw
