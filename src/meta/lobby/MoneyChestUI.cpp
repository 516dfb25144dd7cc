/*
 * Turns a price that cannot be paid into the offer of a video. PayElseOfferMoney tries the payment
 * and opens the panel only if a video is ready; Grant then pays moneyAmount and closes it. The
 * price is not tried again here, so the purchase has to be started anew.
 */
#include "meta/lobby/MoneyChestUI.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"

namespace bw {

void MoneyChestUI::TaskOnAdButton() {
    OfferVideo(this, &MoneyChestUI::Grant, AdPlacement::MoneyChest);
}

void MoneyChestUI::OnStart() {
    adButton->onClick.Subscribe(this, &MoneyChestUI::TaskOnAdButton);
    closeButton->onClick.Subscribe(this, &MoneyChestUI::TaskOnCloseButton);
}

void MoneyChestUI::Grant() {
    ResourceManager::Instance()->IncreaseMoney(moneyAmount);
    SoundManager::Instance()->PlayDiamondSound();
    panel->SetActive(false);
}

bool PayElseOfferMoney(int price) {
    if (ResourceManager::Instance()->TrySpendMoney(price, true)) {
        return true;
    }
    if (IsVideoReadyElseToast()) {
        MoneyChestUI::Instance()->Show();
    }
    return false;
}

} // namespace bw
