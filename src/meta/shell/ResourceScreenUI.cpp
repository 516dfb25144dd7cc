/*
 * Copies the player's money and diamond totals into the header's labels. A change event refreshes
 * only its own label, while enabling refreshes both. The totals are read anew from ResourceManager
 * each time, so no count is kept here.
 */
#include "meta/shell/ResourceScreenUI.h"

#include "core/resources/ResourceManager.h"
#include "engine/ui/Text.h"

namespace bw {

void ResourceScreenUI::UpdateMoneyCount() {
    moneyCountLabel->SetNumber(ResourceManager::Instance()->TotalMoney());
}

void ResourceScreenUI::UpdateDiamondCount() {
    gemCountLabel->SetNumber(ResourceManager::Instance()->TotalDiamonds());
}

void ResourceScreenUI::OnEnable() {
    Listen(ResourceManager::Instance()->OnDiamondValueChanged, &ResourceScreenUI::UpdateDiamondCount);
    Listen(ResourceManager::Instance()->OnMoneyValueChanged, &ResourceScreenUI::UpdateMoneyCount);
    // Chests pay while the header is hidden.
    UpdateCounts();
}

void ResourceScreenUI::UpdateCounts() {
    UpdateMoneyCount();
    UpdateDiamondCount();
}

} // namespace bw
