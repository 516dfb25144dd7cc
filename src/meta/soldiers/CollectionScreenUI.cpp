/*
 * Draws the roster tab from the shared soldier list. OpenScreen updates the count and the cards
 * before the base class opens the screen.
 */
#include "meta/soldiers/CollectionScreenUI.h"

#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "engine/ui/Text.h"
#include "meta/soldiers/SoldierCard.h"
#include "meta/soldiers/SoldierUpgrade.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"

namespace bw {

void CollectionScreenUI::OpenScreen() {
    SetUnlockedSoldierText();
    SetCards();
    ScreenUI::OpenScreen();
}

void CollectionScreenUI::CheckNotifications() {
    const auto isReady = [](const Soldier* soldier) {
        // Having the cards is not enough: a soldier with unlockAt 5 counts only from level index 5
        // on.
        return CardProgress(*soldier).canUpgrade && soldier->unlockAt <= SaveManager::Instance()->LevelIndex();
    };
    if (std::ranges::any_of(DataTransferObject::Instance()->soldiers, isReady)) {
        OnNotificationAvailable();
    }
}

void CollectionScreenUI::SetUnlockedSoldierText() {
    unlockedSoldierCountLabel->SetText(UnlockedSoldierCount());
}

void CollectionScreenUI::SetCards() {
    for (std::size_t index = 0; Soldier * soldier : DataTransferObject::Instance()->soldiers) {
        // Cards and soldiers are matched by position, and at throws if there are fewer cards than
        // soldiers.
        soldierCards.at(index++)->SetupCard(*soldier, *soldierUpgradeScreen);
    }
}

} // namespace bw
