#pragma once

#include "core/flow/SaveSystemEvents.h"
#include "engine/scene/Singleton.h"

namespace bw {

class PlaceableArea;
class UnlockableArea;

/// Loads and saves the merge board, the buy count and the inventory. It is in every level scene; one without a table
/// writes only the inventory. A save does not walk the board: every block and area reports itself.
class MergeSaveSystem final : public Singleton<MergeSaveSystem> {
public:
    static constexpr std::string_view PlaceableNode = "PLACEABLE_NODE";
    static constexpr std::string_view MergeSocket = "MERGE_SOCKET";
    static constexpr std::string_view UnlockableAreas = "UNLOCKABLE";
    static constexpr std::string_view ButtonBuyCountDataKey = "Button_Buy_Count";
    /// Stored with the top of the stack first.
    static constexpr std::string_view InventoryButtonDataKey = "InventoryButtonLevels";

    int ButtonBuyCount = 0;
    /// A stack of block levels, whose top is the back.
    std::vector<int> InventoryButtonLevels;
    /// Levels on their way to the inventory, which a save counts as having arrived.
    std::vector<int> levelsInFlight;

    void LoadData();
    /// Shows a board that was hidden, since only enabled blocks report.
    void SaveData();

    /// Ignores a block without a place.
    void AddButtonEntity(const PlaceableArea* placeableArea, int level);
    void AddUnlockableArea(const UnlockableArea& unlockableArea, bool isSaving);
    void ClearDataCaches();
    void IncreaseButtonBuyCount();

private:
    void OnEnable() override;
    void OnStart() override;
    void SaveBoard();
    void SaveInventory() const;

    CellLevels _placeableNodeData;
    std::map<int, int> _mergeSocketData;
    std::map<int, bool> _unlockableAreaData;
    bool _hasMergeControllerAtStart = false;
};

} // namespace bw
