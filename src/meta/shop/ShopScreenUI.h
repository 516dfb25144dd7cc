#pragma once

#include "meta/shell/ScreenUI.h"
#include "meta/shop/ShopPurchasePanel.h"

namespace bw {

/// The tab that sells chests. It always opens without the purchase panel.
class ShopScreenUI final : public ScreenUI {
public:
    Ref<ShopPurchasePanel> shopPurchasePanel;

    void OpenScreen() override {
        shopPurchasePanel->object.SetActive(false);
        ScreenUI::OpenScreen();
    }
};

} // namespace bw
