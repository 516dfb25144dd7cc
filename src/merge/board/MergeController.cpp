/*
 * Builds the grid of cells, puts blocks on cells or in slots, and refills the table from the save.
 * Every lookup of a cell by coordinates goes through GetPlaceableNode, which relies on the order
 * in which CreatePlacementNodes fills the vector. Saved blocks that find no room are turned into
 * inventory levels. Restoring a locked area evicts the blocks found in it, so it works on cells
 * that have been filled before.
 */
#include "merge/board/MergeController.h"

#include "core/flow/GameEvents.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Log.h"
#include "merge/board/BlockMovement.h"
#include "merge/board/MergeSaveSystem.h"
#include "merge/board/MergeSocket.h"
#include "merge/board/PlacementNode.h"
#include "merge/board/TutorialEvents.h"
#include "merge/board/UnlockableArea.h"

namespace bw {
namespace {

constexpr float CloseDelay = 4;

/// Takes a saved block that has no room off the board, and keeps its level.
void SendToInventory(BulletButton& block) {
    MergeSaveSystem::Instance()->InventoryButtonLevels.push_back(block.Level);
    // Frees the cells that the block may hold; RestoreArea needs them empty straight afterwards.
    block.ClearMergeSocket();
    // Hidden at once, whenever Destroy takes effect.
    block.object.SetActive(false);
    Destroy(block.object);
}

} // namespace

void MergeController::OnCreate() {
    // The cells and slot numbers have to exist before a load event asks for them.
    CreatePlacementNodes();
    SetMergeSocketIndexes();
}

void MergeController::OnEnable() {
    Listen(SaveSystemEvents::OnLoadPlaceableNodeEntities, &MergeController::SpawnPlaceableNodeButtons);
    Listen(SaveSystemEvents::OnLoadMergeSocketEntities, &MergeController::SpawnMergeSocketButtons);
    Listen(SaveSystemEvents::OnLoadUnlockableAreaEntities, &MergeController::SetUnlockableAreas);
    Listen(GameEvents::OnBulletSpawnEnd, &MergeController::CloseMergeSystem);
}

void MergeController::CreatePlacementNodes() {
    // The order matters: y runs fastest, and GetPlaceableNode computes its index from that.
    for (int x = 0; x < _placementNodesDimension.x; ++x) {
        for (int y = 0; y < _placementNodesDimension.y; ++y) {
            // The grid's y runs along world z: cell (2, 1) lies two offsets along x and one along
            // z from the start.
            const Vec3 position = transform.Position() + _startPosition + Vec3(x, 0, y) * _nodeOffset;
            PlacementNode& node = Instantiate(_placementNodePrefab, position, Quat(), _tableTransform);
            node.SetProperties({x, y});
            node.object.name = fmt::format("PlacementNode({0}x{1})", x, y);
            _placementNodes.emplace_back(node);
        }
    }
}

void MergeController::SetMergeSocketIndexes() {
    for (int index = 0; index < std::ssize(_mergeSockets); ++index) {
        // SpawnMergeSocketButtons takes a saved index as the position in this list, so reordering
        // the slots would move saved blocks.
        _mergeSockets[index]->Index = index;
    }
}

void MergeController::CloseMergeSystem() {
    const auto hide = [this] { object.SetActive(false); };
    ExtensionMethods::Delay(*this, hide, CloseDelay);
}

int MergeController::ClampLevel(int savedLevel) const {
    // With 11 levels, a saved 15 becomes 11 and a saved 0 becomes 1, so that CreateButton finds a
    // prefab.
    const int level = std::clamp(savedLevel, 1, MaxLevel());
    if (level != savedLevel) {
        Log::Warning("A saved block of level {} is taken as level {}", savedLevel, level);
    }
    return level;
}

PlacementNode* MergeController::GetPlaceableNode(Vec2Int coordinates) const {
    const Vec2Int size = _placementNodesDimension;
    // Both axes need the check, since a y that is too large would land in the next column: with 5
    // rows, (1, 5) gives index 10, which is cell (2, 0).
    const bool isInside = coordinates.x >= 0 && coordinates.x < size.x && coordinates.y >= 0 && coordinates.y < size.y;
    return isInside ? _placementNodes[coordinates.x * size.y + coordinates.y].Get() : nullptr;
}

bool MergeController::IsPlaceable(const PlacementNode& startNode, const Footprint& blockDimension) const {
    // A cell beyond the edge counts as taken. For the footprint {0, 0}, {1, 0}, {1, 1} at cell (3,
    // 2), the cells (3, 2), (4, 2) and (4, 3) must all exist and be empty.
    return std::ranges::all_of(blockDimension, [&](Vec2Int offset) {
        const PlacementNode* node = GetPlaceableNode(startNode.Coordinates + offset);
        return node && node->IsEmpty();
    });
}

bool MergeController::InsertButton(Vec2Int coordinate, BulletButton& block) const {
    PlacementNode* anchor = GetPlaceableNode(coordinate);
    if (!anchor || !IsPlaceable(*anchor, block.BlockDimension())) {
        return false;
    }
    // Only once the cells are known to be free, so that a block without room keeps the place it
    // was lifted from.
    BlockMovement::Of(block).SetPlace(anchor);
    return anchor->InsertButton(block);
}

MergeSocket* MergeController::GetEmptyNode() const {
    // A slot whose object is switched off is passed over even when it is empty.
    const auto found = std::ranges::find_if(
        _mergeSockets, [](const MergeSocket* slot) { return slot->IsEmpty() && slot->object.ActiveSelf(); });
    return found == _mergeSockets.end() ? nullptr : found->Get();
}

BulletButton& MergeController::CreateButton(int level) {
    // Levels start at 1 and the prefabs at 0. A level without a prefab fails in at().
    return Instantiate(_blockPrefabs.at(level - 1), &transform);
}

BulletButton& MergeController::CreateButton(int level, MergeSocket& slot) {
    BulletButton& block = CreateButton(level);
    // This only tells the block its place. The slot is not filled until InsertButton is called on
    // it, as BuyBlock does.
    BlockMovement::Of(block).SetPlace(&slot);
    return block;
}

BulletButton& MergeController::UpgradeBlock(int blockBlockLevel, MergeSocket& ms) {
    // The caller must not pass the highest level, as there is no prefab above it.
    BulletButton& block = CreateButton(blockBlockLevel + 1, ms);
    TutorialEvents::OnUpgraded(block);
    return block;
}

bool MergeController::BuyBlock(int buttonLevel) {
    MergeSocket* slot = GetEmptyNode();
    // Without a free slot no block is created at all, so there is nothing to clean up.
    return slot && slot->InsertButton(CreateButton(buttonLevel, *slot));
}

std::vector<BulletButton*> MergeController::GetPlacedButtons() const {
    std::vector<BulletButton*> blocks;
    for (const PlacementNode* node : _placementNodes) {
        BulletButton* block = node->CurrentBulletButton();
        // A block is met once for each cell it covers, so a three-cell block would otherwise be
        // listed three times. Blockers of locked areas also lie on cells but are not the player's
        // blocks.
        if (block && std::ranges::count(blocks, block) == 0 && !block->object.Get<UnlockableArea>()) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

std::vector<BulletButton*> MergeController::GetAllButtons() const {
    std::vector<BulletButton*> blocks = GetPlacedButtons();
    for (const MergeSocket* slot : _mergeSockets) {
        if (!slot->IsEmpty()) {
            blocks.push_back(slot->CurrentBulletButton());
        }
    }
    return blocks;
}

int MergeController::GetTotalCountInTable() const {
    int total = 0;
    // Blocks waiting in slots do not count, only those on cells.
    for (const BulletButton* block : GetPlacedButtons()) {
        total += block->BulletCount;
    }
    return total;
}

void MergeController::SpawnPlaceableNodeButtons(const CellLevels& loadedData) {
    for (const auto& [anchor, level] : loadedData) {
        // This fails when a cell is outside the grid or already held by a block loaded before, so
        // the earlier one keeps its place.
        if (BulletButton& block = CreateButton(ClampLevel(level)); !InsertButton(anchor, block)) {
            Log::Warning("The saved block at ({}, {}) does not fit there and goes to the inventory", anchor.x,
                         anchor.y);
            SendToInventory(block);
        }
    }
}

void MergeController::SpawnMergeSocketButtons(const std::map<int, int>& loadedData) {
    for (const auto& [index, level] : loadedData) {
        // Checked first because the list is indexed directly below.
        if (index >= 0 && index < std::ssize(_mergeSockets)) {
            MergeSocket& slot = *_mergeSockets[index];
            slot.InsertButton(CreateButton(ClampLevel(level), slot));
        } else {
            Log::Warning("There is no slot {}; its saved block goes to the inventory", index);
            SendToInventory(CreateButton(ClampLevel(level)));
        }
    }
}

void MergeController::SetUnlockableAreas(const std::map<int, bool>& loadedData) {
    // Nothing saved yet: every area starts locked. An area that a saved map leaves out is left as the scene has it.
    if (loadedData.empty()) {
        for (int index = 0; index < std::ssize(_unlockAreas); ++index) {
            RestoreArea(index, false);
        }
    }
    for (const auto& [index, isOpen] : loadedData) {
        if (index < 0 || index >= std::ssize(_unlockAreas)) {
            Log::Warning("The saved area {} of the merge table is unknown and is ignored", index);
        } else {
            RestoreArea(index, isOpen);
        }
    }
}

void MergeController::RestoreArea(int index, bool isOpen) {
    UnlockableArea& area = *_unlockAreas[index];
    // The area's start and its whole footprint must lie within the grid, since the cells are used
    // here without a null test.
    PlacementNode& anchor = *GetPlaceableNode(area.LockStartCoordinate);
    area.SetProperties(index, &anchor, isOpen);
    if (isOpen) {
        // An open area is shrunk to nothing and puts no blocker down, so its cells stay free for
        // blocks.
        area.transform.SetLocalScale(0);
        return;
    }
    for (const Vec2Int& offset : area.BlockDimension()) {
        // Sending a block away frees all of its cells, so one that covers two cells of the area is
        // sent only once.
        if (BulletButton* block = GetPlaceableNode(area.LockStartCoordinate + offset)->CurrentBulletButton()) {
            Log::Warning("A saved block lies in locked area {} and goes to the inventory", area.Index);
            SendToInventory(*block);
        }
    }
    // Comes last, when no saved block is left on the area's cells.
    anchor.InsertButton(*area._bulletButton);
}

} // namespace bw
