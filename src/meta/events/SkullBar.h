#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class ChestOpeningScreen;
class ChestReward;
class RectTransform;
class ScreenUI;
class Text;
class UiImage;

/// The lobby's bar of skulls, which won levels fill. A full bar offers a chest and then moves on to the next gift.
class SkullBar final : public Component {
public:
    /// The preference that counts the gifts received.
    static constexpr const char* GiftIndexKey = "SkullBarGiftIndex";

    struct SkullGiftMap {
        int giftThreshold = 1;
    };

    /// At least one; they come round again after the last.
    std::vector<SkullGiftMap> skullGiftMaps;
    Ref<UiImage> fillImg;
    Ref<Text> countLabel;
    Ref<Button> giftButton;
    Ref<ChestOpeningScreen> chestOpeningScreen;
    Ref<ScreenUI> screenComesFrom;
    const ChestReward* chestReward = nullptr;
    /// The skull that flies into the bar along `path`, over `dim`.
    Ref<RectTransform> skullBarAnimationRect;
    std::vector<Ref<Transform>> path;
    Ref<UiImage> dim;

    /// Shows the last level's skulls arriving.
    void UpdateBar();

private:
    void OnCreate() override;
    void OnStart() override;

    int Threshold() const { return skullGiftMaps.at(currentProgressionIndex).giftThreshold; }
    void ShowAmount(int skulls);
    void FlySkull();
    void CountUp();
    void UpdateSkullAmountText();
    void CheckGiftCondition();
    void ReceiveGift();

    int currentProgressionIndex = 0;
    /// The amount shown.
    int skullZero = 0;
};

} // namespace bw
