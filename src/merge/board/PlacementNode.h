#pragma once

#include "merge/board/PlaceableArea.h"

namespace bw {

/// One cell of the table. Its object, with the tile and the collider that a drag looks for, hides while it is covered.
class PlacementNode final : public PlaceableArea {
public:
    Vec2Int Coordinates{0, 0};

    void SetProperties(Vec2Int coordinates) { Coordinates = coordinates; }
    /// Covers this one cell.
    void FillNode(BulletButton& block);
    void ClearSocket() override;
    /// Puts the block down with this cell as its anchor. The caller has made sure that it fits.
    bool InsertButton(BulletButton& block) override;
};

} // namespace bw
