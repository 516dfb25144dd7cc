#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

#include <map>
#include <utility>

namespace bw {

/// Orders grid cells by x, then y.
struct CellOrder {
    bool operator()(Vec2Int a, Vec2Int b) const { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
};

/// The level of the block on each cell of the merge table.
using CellLevels = std::map<Vec2Int, int, CellOrder>;

/// Tells the parts of the game that keep save keys of their own when to save and to load.
struct SaveSystemEvents {
    /// The level has been won or lost.
    static inline Event<> OnSaveInGameData;
    /// The scene's SaveManager has started.
    static inline Event<> OnLoadInGameData;
    static inline Event<> OnSaveSelectedSoldiers;
    static inline Event<> OnCardSpend;

    /// The merge board is being saved: every block and locked area adds itself.
    static inline Event<> OnSaveButtonEntities;
    static inline Event<const CellLevels&> OnLoadPlaceableNodeEntities;
    /// Block levels by slot index.
    static inline Event<const std::map<int, int>&> OnLoadMergeSocketEntities;
    /// Whether each area is unlocked, by area index.
    static inline Event<const std::map<int, bool>&> OnLoadUnlockableAreaEntities;
    /// The merge board has changed in a way worth saving.
    static inline Event<> MergeSavableAction;
};

} // namespace bw
