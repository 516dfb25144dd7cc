/*
 * Sells one chest at a time. OpenPanel stores the chest and its price, a tap on the purchase
 * button takes the payment, and both ways of paying end in TaskOnRVGranted, which opens the chest.
 * OpenPanel has to run before a purchase, because the chest pointer starts out null.
 */
#include "meta/shop/ShopPurchasePanel.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/shell/ScreenUI.h"

namespace bw {

bool ShowAffordability(Text& priceLabel, int price) {
    const bool isAffordable = SaveManager::Instance()->LoadMoneyAmount() >= price;
    priceLabel.color = isAffordable ? Color{1, 1, 1} : Color{1, 0, 0};
    return isAffordable;
}

void ShopPurchasePanel::OpenPanel(std::string_view descText, int price, std::string_view itemName, SpritePtr itemSprite,
                                  const ConstantChestReward& chestReward) {
    object.SetActive(true);
    // Only the address is kept, so the chest must outlive the panel's use of it.
    constantChestReward = &chestReward;
    currentPrice = price;
    itemImg->sprite = std::move(itemSprite);
    descriptionLabel->SetText(descText);
    itemNameLabel->SetText(itemName);
    gemObj->SetActive(price > 0);
    adObj->SetActive(price == 0);
    // A video costs no money, so the balance is not consulted here.
    if (price == 0) {
        purchaseButton->interactable = true;
        return;
    }
    priceLabel->SetNumber(price);
    purchaseButton->interactable = ShowAffordability(*priceLabel, price);
}

void ShopPurchasePanel::OnCreate() {
    purchaseButton->onClick.Subscribe(this, &ShopPurchasePanel::TaskOnClick);
    closeButton->onClick.Subscribe(this, [this] { object.SetActive(false); });
}

void ShopPurchasePanel::TaskOnClick() {
    // The button state dates from OpenPanel, so TrySpendMoney has the last word on whether the
    // chest opens.
    if (currentPrice == 0) {
        OfferVideo(this, &ShopPurchasePanel::TaskOnRVGranted, AdPlacement::ShopChest);
    } else if (ResourceManager::Instance()->TrySpendMoney(currentPrice, true)) {
        TaskOnRVGranted();
    }
}

void ShopPurchasePanel::TaskOnRVGranted() {
    chestOpeningScreen->OpenScreen(*shopScreenUI, *constantChestReward);
    object.SetActive(false);
}

} // namespace bw
