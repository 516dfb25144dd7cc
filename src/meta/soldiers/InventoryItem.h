#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace bw {

class SoldierItemData;
class Text;
class UiImage;

/// One tile of an inventory. The three detail texts are shared by all tiles, and show the one selected last.
class InventoryItem final : public Component {
public:
    Ref<UiImage> background;
    Ref<UiImage> itemImage;
    /// Takes the colour of the item's quality.
    Ref<UiImage> qualityImage;
    std::array<Color, 3> qualityColors;
    Ref<SceneObject> specialMark;
    Ref<SceneObject> priceParent;
    Ref<Text> priceLabel;
    Ref<SceneObject> itemRequiredLevelImage;
    Ref<Text> itemRequiredLevelLabel;
    Ref<SceneObject> equipText;
    Ref<Text> itemNameLabel;
    Ref<Text> itemQualityLabel;
    Ref<Text> itemStatLabel;
    SoldierItemData* soldierItemData = nullptr;

    void SetupItem(SoldierItemData& itemData, bool isEquipped, bool refreshEquipped);
    void SelectItem();
    void UnSelectItem();
};

} // namespace bw
