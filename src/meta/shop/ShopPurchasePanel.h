#pragma once

#include "engine/scene/Component.h"
#include "meta/chests/ChestReward.h"

namespace bw {

class Button;
class ChestOpeningScreen;
class ScreenUI;
class Text;
class UiImage;

/// Shows the chest that the player picked in the shop, and sells it for money or, at price 0, for a video.
class ShopPurchasePanel final : public Component {
public:
    Ref<Text> descriptionLabel;
    Ref<Text> itemNameLabel;
    Ref<Text> priceLabel;
    /// The two looks of the purchase button; despite its name the first shows a price in money.
    Ref<SceneObject> gemObj;
    Ref<SceneObject> adObj;
    Ref<Button> purchaseButton;
    Ref<Button> closeButton;
    Ref<UiImage> itemImg;
    Ref<ChestOpeningScreen> chestOpeningScreen;
    Ref<ScreenUI> shopScreenUI;

    void OpenPanel(std::string_view descText, int price, std::string_view itemName, SpritePtr itemSprite,
                   const ConstantChestReward& chestReward);

private:
    void OnCreate() override;
    void TaskOnClick();
    void TaskOnRVGranted();

    int currentPrice = 0;
    const ConstantChestReward* constantChestReward = nullptr;
};

/// Colours a price white when the saved money covers it and red when not, and says which.
bool ShowAffordability(Text& priceLabel, int price);

} // namespace bw
