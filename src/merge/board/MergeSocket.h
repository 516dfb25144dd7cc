#pragma once

#include "merge/board/PlaceableArea.h"

namespace bw {

/// One slot beside the table, where bought blocks arrive and where two blocks of a level merge into one of the next.
class MergeSocket final : public PlaceableArea {
public:
    /// Its place in the board's list, and its key in the save file.
    int Index = 0;

    /// Seats the block, or tries to merge it with the one that is seated.
    bool InsertButton(BulletButton& block) override;
    /// On success both blocks are destroyed.
    bool TryMerge(BulletButton& block);
    void SetBlockPosition(BulletButton& block) const;
    /// For after the slot has moved.
    void ResetButtonPosition() const;
    void ClearSocket() override;
};

} // namespace bw
