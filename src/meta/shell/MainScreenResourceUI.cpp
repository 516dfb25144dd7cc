/*
 * Sums the saved card amounts of all soldier types into one label.
 */
#include "meta/shell/MainScreenResourceUI.h"

#include "core/flow/SaveSystemEvents.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/SoldierType.h"
#include "engine/ui/Text.h"

namespace bw {

void MainScreenResourceUI::UpdateResources() {
    long long total = 0;
    for (const SoldierType type : AllSoldierTypes) {
        total += SaveManager::Instance()->LoadSoldierCardAmount(type);
    }
    cardResourceLabel->SetNumber(total);
}

void MainScreenResourceUI::OnEnable() {
    Listen(SaveSystemEvents::OnCardSpend, &MainScreenResourceUI::UpdateResources);
    // Only spending is listened for, so cards gained while this was disabled show up through this
    // call.
    UpdateResources();
}

} // namespace bw
