#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace bw {

class BulletButton;
class Button;
class MergeUI;
class Text;

/// The button of the inventory, the stack of block levels that MergeSaveSystem keeps for later. It is on the board's
/// object.
class MergeInventory final : public Component {
public:
    Ref<Button> _inventoryButton;
    Ref<Text> _countText;
    Ref<MergeUI> _mergeUI;

    void UpdateInventory();
    void AddItem(int buttonLevelToAdd);
    /// Seats the top level in the first free slot, if there is one.
    void SpendItem();
    /// Raises every kept level that is lower.
    void UpgradeInventoryByLevel(int currentButtonLevel);

    /// Has saves count the level as kept from now on. Returns the action that adds it, for when it arrives.
    std::function<void()> Promise(int level);
    /// Takes the block off the board and has saves count it as kept. Claiming it again does nothing.
    void Claim(BulletButton& block);
    /// Claims the blocks and flies them in, which destroys them. Either action may be empty.
    void AddItemsFromTable(const std::vector<Ref<BulletButton>>& bulletButtons, std::function<void()> onStart,
                           std::function<void()> onCompleted);

private:
    void OnCreate() override;
    void OnStart() override { UpdateInventory(); }
    std::function<void()> ArrivalOf(int level);
};

} // namespace bw
