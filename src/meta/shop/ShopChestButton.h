#pragma once

#include "meta/shop/ShopPurchasePanel.h"

namespace bw {

/// One chest on sale. A tap opens the purchase panel, unless the chest has nothing left to give.
class ShopChestButton final : public Component {
public:
    const ConstantChestReward* chestSO = nullptr;
    Ref<ShopPurchasePanel> shopPurchasePanel;
    Ref<Text> priceLabel;
    Ref<UiImage> chestImg;
    Ref<Button> button;

    void UpdateTextColor();

private:
    void OnCreate() override;
    void OnEnable() override;
    void TaskOnClick();
};

} // namespace bw
