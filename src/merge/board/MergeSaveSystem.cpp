/*
 * Moves the board's state between the save file and the scene by way of events. A load reads the
 * stored values and passes cells, slots and areas on to the listeners. A board save empties three
 * maps, raises an event that is answered through the Add methods, and then writes the maps. The
 * inventory has its own write, so it can be saved without a board.
 */
#include "merge/board/MergeSaveSystem.h"

#include "core/save/SaveManager.h"
#include "core/save/SavedCount.h"
#include "core/util/Saturating.h"
#include "engine/storage/SaveFile.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeSocket.h"
#include "merge/board/PlacementNode.h"
#include "merge/board/UnlockableArea.h"
#include "run/level_end/MergeTableLink.h"

namespace bw {

void MergeSaveSystem::OnEnable() {
    Listen(SaveSystemEvents::OnSaveInGameData, &MergeSaveSystem::SaveData);
    Listen(SaveSystemEvents::OnLoadInGameData, &MergeSaveSystem::LoadData);
    Listen(SaveSystemEvents::MergeSavableAction, &MergeSaveSystem::SaveData);
    Listen(MergeTableLink::OnBlockWon, [this](int level) {
        // The back is the top, so a block that was won lands on top of the stack.
        InventoryButtonLevels.push_back(level);
        SaveInventory();
    });
}

void MergeSaveSystem::OnStart() {
    MergeController* board = MergeController::Instance();
    _hasMergeControllerAtStart = board != nullptr;
    if (board && SaveManager::Instance()->GetHasMergeTutorialStatus()) {
        board->OnPlayerAction.Subscribe(this, &MergeSaveSystem::SaveData);
    }
}

void MergeSaveSystem::LoadData() {
    const SaveFile& save = Use<SaveFile>();
    ButtonBuyCount = LoadSavedCount(ButtonBuyCountDataKey);
    // Before the board, which adds the blocks that it has no room for.
    InventoryButtonLevels = save.Load<std::vector<int>>(InventoryButtonDataKey);
    // The file has the top first and memory has it last: a stored 3, 1, 2 becomes 2, 1, 3, with 3
    // on top.
    std::ranges::reverse(InventoryButtonLevels);

    SaveSystemEvents::OnLoadPlaceableNodeEntities(save.Load<CellLevels>(PlaceableNode));
    SaveSystemEvents::OnLoadMergeSocketEntities(save.Load<std::map<int, int>>(MergeSocket));
    SaveSystemEvents::OnLoadUnlockableAreaEntities(save.Load<std::map<int, bool>>(UnlockableAreas));
}

void MergeSaveSystem::SaveData() {
    if (_hasMergeControllerAtStart) {
        SaveBoard();
    }
    SaveInventory();
}

void MergeSaveSystem::SaveInventory() const {
    // Levels in flight go above the stack, the latest first: 4, 5 in flight over a stack of 1, 2
    // are written as 5, 4, 2, 1.
    std::vector<int> topFirst(levelsInFlight.rbegin(), levelsInFlight.rend());
    topFirst.insert(topFirst.end(), InventoryButtonLevels.rbegin(), InventoryButtonLevels.rend());
    Use<SaveFile>().Save(InventoryButtonDataKey, topFirst);
}

void MergeSaveSystem::SaveBoard() {
    MergeController::Instance()->object.SetActive(true);
    // `emplace` keeps the value of a key that is already there, so old entries must go before the
    // new reports come in.
    ClearDataCaches();
    SaveSystemEvents::OnSaveButtonEntities();

    SaveFile& save = Use<SaveFile>();
    save.Save(PlaceableNode, _placeableNodeData);
    save.Save(MergeSocket, _mergeSocketData);
    save.Save(UnlockableAreas, _unlockableAreaData);
    save.Save(ButtonBuyCountDataKey, ButtonBuyCount);
}

void MergeSaveSystem::AddButtonEntity(const PlaceableArea* placeableArea, int level) {
    // Inside this class the plain name `MergeSocket` is the save key, which is why the type is
    // written with `bw::` below.
    if (const auto* cell = dynamic_cast<const PlacementNode*>(placeableArea)) {
        _placeableNodeData.emplace(cell->Coordinates, level);
    } else if (const auto* slot = dynamic_cast<const bw::MergeSocket*>(placeableArea)) {
        _mergeSocketData.emplace(slot->Index, level);
    }
}

void MergeSaveSystem::AddUnlockableArea(const UnlockableArea& unlockableArea, bool isSaving) {
    _unlockableAreaData.emplace(unlockableArea.Index, unlockableArea.IsUnlocked);
    // An answer to the save event must pass false: true would start another save, which raises the
    // same event again, and so on without end.
    if (isSaving) {
        SaveData();
    }
}

void MergeSaveSystem::ClearDataCaches() {
    _placeableNodeData.clear();
    _mergeSocketData.clear();
    _unlockableAreaData.clear();
}

void MergeSaveSystem::IncreaseButtonBuyCount() {
    ButtonBuyCount = SaturatingAdd(ButtonBuyCount, 1);
}

} // namespace bw
