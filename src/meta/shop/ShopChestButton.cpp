/*
 * Puts one chest on sale. The picture and price are filled in once on creation, the price is
 * recoloured at each enable and money change, and a tap hands the chest to the purchase panel.
 */
#include "meta/shop/ShopChestButton.h"

#include "core/resources/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace bw {

void ShopChestButton::OnCreate() {
    button->onClick.Subscribe(this, &ShopChestButton::TaskOnClick);
    chestImg->sprite = chestSO->ChestSprite;
    priceLabel->SetText(chestSO->Price == 0 ? "AD" : std::to_string(chestSO->Price));
}

void ShopChestButton::OnEnable() {
    Listen(ResourceManager::Instance()->OnMoneyValueChanged, &ShopChestButton::UpdateTextColor);
    // Money changes while the shop is closed too, not least in the chests it sells.
    UpdateTextColor();
}

void ShopChestButton::UpdateTextColor() {
    ShowAffordability(*priceLabel, chestSO->Price);
    // Comes after the colouring, so that a chest with nothing left shows a dash and ignores taps
    // however much money there is.
    if (!chestSO->HasAvailableReward()) {
        button->interactable = false;
        priceLabel->SetText("-");
    }
}

void ShopChestButton::TaskOnClick() {
    shopPurchasePanel->OpenPanel(chestSO->Description, chestSO->Price, chestSO->ChestName, chestSO->ChestSprite,
                                 *chestSO);
}

} // namespace bw
