/*
 * Keeps block levels as a stack inside the save data and mirrors it on one button with a count. A
 * level enters in two steps: Promise records it in levelsInFlight, and the action from ArrivalOf
 * moves it to the stack on landing, so a save made in between still holds it. SpendItem takes from
 * the top.
 */
#include "merge/buying/MergeInventory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/board/BlockMovement.h"
#include "merge/board/BulletButton.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeSaveSystem.h"
#include "merge/buying/MergeUI.h"

namespace bw {
namespace {

std::vector<int>& Levels() {
    return MergeSaveSystem::Instance()->InventoryButtonLevels;
}

} // namespace

void MergeInventory::OnCreate() {
    _inventoryButton->onClick.Subscribe(this, &MergeInventory::SpendItem);
}

void MergeInventory::UpdateInventory() {
    _inventoryButton->object.SetActive(!Levels().empty());
    _countText->SetNumber(std::ssize(Levels()));
}

void MergeInventory::AddItem(int buttonLevelToAdd) {
    Levels().push_back(buttonLevelToAdd);
    UpdateInventory();
}

void MergeInventory::SpendItem() {
    MergeController& board = *MergeController::Instance();
    // BuyBlock runs before the pop, so a level leaves the stack only when the purchase has
    // succeeded.
    if (Levels().empty() || !board.BuyBlock(board.ClampLevel(Levels().back()))) {
        return;
    }
    Levels().pop_back();
    UpdateInventory();
    SaveSystemEvents::MergeSavableAction();
}

void MergeInventory::UpgradeInventoryByLevel(int currentButtonLevel) {
    for (int& level : Levels()) {
        // With 3 passed in, kept levels 2 and 5 become 3 and 5, if clamping leaves them as they
        // are.
        level = std::max(MergeController::Instance()->ClampLevel(level), currentButtonLevel);
    }
}

std::function<void()> MergeInventory::Promise(int level) {
    MergeSaveSystem::Instance()->levelsInFlight.push_back(level);
    return ArrivalOf(level);
}

std::function<void()> MergeInventory::ArrivalOf(int level) {
    return [this, level] {
        std::vector<int>& inFlight = MergeSaveSystem::Instance()->levelsInFlight;
        // Erases a single entry, so equal levels still in flight stay. The entry must exist: run
        // the action once for each Promise.
        inFlight.erase(std::ranges::find(inFlight, level));
        AddItem(level);
    };
}

void MergeInventory::Claim(BulletButton& block) {
    if (!std::exchange(block.isBoundForInventory, true)) {
        BlockMovement::Of(block).LeaveBoard();
        // The returned action is dropped. AddItemsFromTable makes its own, so a block claimed
        // earlier is not promised twice.
        Promise(block.Level);
    }
}

void MergeInventory::AddItemsFromTable(const std::vector<Ref<BulletButton>>& bulletButtons,
                                       std::function<void()> onStart, std::function<void()> onCompleted) {
    RewardFlight flight{_inventoryButton->transform, std::move(onStart), {}, std::move(onCompleted)};
    for (BulletButton* block : bulletButtons) {
        Claim(*block);
        flight.onItemArrived.push_back(ArrivalOf(block->Level));
    }
    _mergeUI->RewardItemFromWorld(bulletButtons, std::move(flight));
}

} // namespace bw
