#pragma once

#include "core/soldiers/Soldier.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace bw {

/// The tile of one reward that came out of a chest.
class ChestRewardView final : public Component {
public:
    Ref<UiImage> _itemImage;
    Ref<Text> _amountText;
    /// Only on the tile for cards.
    Ref<Text> _soldierName;

    void InsertItemSprite(SpritePtr itemSprite, std::string_view resourceAmount) {
        _itemImage->sprite = std::move(itemSprite);
        _amountText->object.SetActive(!resourceAmount.empty());
        _amountText->SetText(resourceAmount);
    }

    void InsertItemSprite(SpritePtr itemSprite, std::string_view resourceAmount, const Soldier& soldier) {
        InsertItemSprite(std::move(itemSprite), resourceAmount);
        _soldierName->object.SetActive(true);
        _soldierName->SetText(ToString(soldier.soldierType));
    }
};

} // namespace bw
