/*
 * Draws one item as a tile and marks it as selected or not. SetupItem stores the item that
 * SelectItem reads, so it has to come first. Selecting a tile does not unselect the others; that
 * is up to the inventory.
 */
#include "meta/soldiers/InventoryItem.h"

#include "core/equipment/SoldierItemData.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace bw {
namespace {

constexpr Color UnselectedColor{0.5F, 0.5F, 0.5F, 1};
constexpr int PowerPerStatPoint = 100;

} // namespace

void InventoryItem::SetupItem(SoldierItemData& itemData, bool isEquipped, bool refreshEquipped) {
    soldierItemData = &itemData;
    object.SetActive(true);
    itemImage->sprite = itemData.ButtonSprite;
    qualityImage->color = qualityColors.at(static_cast<std::size_t>(itemData.Quality));
    specialMark->SetActive(itemData.IsSpecialItem);

    // An equipped item counts as owned even if it is not unlocked. One that is not owned shows its
    // price if available, and otherwise the level it needs.
    const bool isOwned = isEquipped || itemData.IsUnlocked;
    equipText->SetActive(isEquipped);
    priceParent->SetActive(!isOwned && itemData.IsAvailable);
    priceLabel->SetNumber(itemData.ItemCost);
    itemRequiredLevelImage->SetActive(!isOwned && !itemData.IsAvailable);
    itemRequiredLevelLabel->SetNumber(itemData.AvailableLevel);

    background->color = isEquipped ? Color() : UnselectedColor;
    if (isEquipped && refreshEquipped) {
        SelectItem();
    }
}

void InventoryItem::SelectItem() {
    background->color = Color();
    itemNameLabel->SetText(soldierItemData->ItemName);
    itemQualityLabel->SetText(ToString(soldierItemData->Quality));
    itemQualityLabel->color = qualityImage->color;
    // Widened before the multiplication, so that the product is computed as long long: a stat of 3
    // shows 300.
    itemStatLabel->SetNumber(static_cast<long long>(soldierItemData->AdditionalStat) * PowerPerStatPoint);
}

void InventoryItem::UnSelectItem() {
    background->color = UnselectedColor;
}

} // namespace bw
