#pragma once

#include "core/flow/SaveSystemEvents.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "merge/board/BlockShapeData.h"

namespace bw {

class BulletButton;
class MergeSocket;
class MergeUI;
class ParticleSystem;
class PlacementNode;
class Text;
class UnlockableArea;
class VirtualCamera;

/// The merge board: its grid of cells, its slots and the blocks on both, which are its children. A level may have no
/// table, so test `Instance()` first. A saved block that has no room on the board goes to the inventory.
class MergeController final : public Singleton<MergeController> {
public:
    /// These two by level, from 1.
    std::vector<Template<BulletButton>> _blockPrefabs;
    std::vector<SpritePtr> _buttonSprites;

    std::vector<Ref<MergeSocket>> _mergeSockets;
    /// The world height and the scale of a block in a slot.
    float SocketOffsetY = 0;
    float SocketScaleFactor = 1;

    Vec2Int _placementNodesDimension{0, 0};
    Template<PlacementNode> _placementNodePrefab;
    /// From this object to cell (0, 0), and from one cell to the next.
    Vec3 _startPosition;
    float _nodeOffset = 1;
    Ref<Transform> _tableTransform;
    /// The world height of a block on the table.
    float PlacementOffsetY = 0;
    std::vector<Ref<UnlockableArea>> _unlockAreas;

    Ref<Text> _mergeAreaUpgradedText;
    Template<ParticleSystem> _upgradedButtonParticle;
    Ref<VirtualCamera> MergeCamera;
    Ref<MergeUI> _mergeUI;

    /// Carries the level of the two blocks that were merged.
    Event<int> OnMerge;
    /// A locked area has been opened.
    Event<> OnPlayerAction;
    /// The set of blocks on the table may have changed.
    Event<> OnTableOrderChanged;

    int MaxLevel() const { return static_cast<int>(_blockPrefabs.size()); }
    /// The nearest level that exists; any other is logged.
    int ClampLevel(int savedLevel) const;
    const SpritePtr& GetButtonSpriteByLevel(int level) const { return _buttonSprites.at(level - 1); }

    // Cells and slots.
    /// Column by column.
    const std::vector<Ref<PlacementNode>>& PlacementNodes() const { return _placementNodes; }
    /// Null outside the grid.
    PlacementNode* GetPlaceableNode(Vec2Int coordinates) const;
    bool IsPlaceable(const PlacementNode& startNode, const Footprint& blockDimension) const;
    /// Puts the block down with its anchor there, if it fits.
    bool InsertButton(Vec2Int coordinate, BulletButton& block) const;
    /// The first slot that is free and switched on, or null.
    MergeSocket* GetEmptyNode() const;

    // Blocks. Whoever creates one also places it.
    BulletButton& CreateButton(int level);
    BulletButton& CreateButton(int level, MergeSocket& slot);
    /// The block of the next level, for that slot.
    BulletButton& UpgradeBlock(int blockBlockLevel, MergeSocket& ms);
    /// Seats a new block in the first free slot, at no cost; false when there is none.
    bool BuyBlock(int buttonLevel);
    /// Those on the table, without the locked areas' blockers.
    std::vector<BulletButton*> GetPlacedButtons() const;
    /// Those on the table, then those in the slots.
    std::vector<BulletButton*> GetAllButtons() const;
    int GetTotalCountInTable() const;
    /// Beware: true while there is no block on the table.
    bool HasAnyButtonOnTable() const { return GetPlacedButtons().empty(); }

    // Buying.
    int CalculateButtonBuyLevel() const;
    const SpritePtr& GetCurrentBuyButtonSprite() const { return GetButtonSpriteByLevel(CalculateButtonBuyLevel()); }
    /// Spends a merge button on a block, if there is one and a slot is free.
    void BuyButtonAction();
    /// The sweep: every block below the buy level goes up one level and into the inventory.
    void UpgradeLowerLevelButtons() { StartRoutine(Sweep()); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void CreatePlacementNodes();
    void SetMergeSocketIndexes();
    void CloseMergeSystem();

    void SpawnPlaceableNodeButtons(const CellLevels& loadedData);
    void SpawnMergeSocketButtons(const std::map<int, int>& loadedData);
    void SetUnlockableAreas(const std::map<int, bool>& loadedData);
    void RestoreArea(int index, bool isOpen);

    Routine Sweep();
    BulletButton& RaiseBlock(BulletButton& block);
    void ShowUpgradedText();
    void FinishSweep();

    std::vector<Ref<PlacementNode>> _placementNodes;
};

} // namespace bw
