/*
 * Puts a block on the table by making the anchor cell and the cells at its footprint's offsets
 * hold it, then moving it over the anchor. A cell hides when it is filled and shows again when it
 * is cleared.
 */
#include "merge/board/PlacementNode.h"

#include "merge/board/MergeController.h"

namespace bw {

void PlacementNode::FillNode(BulletButton& block) {
    // Filling a cell again with the same block must not subscribe to it twice.
    if (CurrentBulletButton() != &block) {
        Hold(block);
        object.SetActive(false);
    }
}

void PlacementNode::ClearSocket() {
    PlaceableArea::ClearSocket();
    object.SetActive(true);
}

bool PlacementNode::InsertButton(BulletButton& block) {
    const MergeController& board = *MergeController::Instance();
    FillNode(block);
    for (const Vec2Int& offset : block.BlockDimension()) {
        board.GetPlaceableNode(Coordinates + offset)->FillNode(block);
    }
    const Vec3 cell = transform.Position();
    block.transform.SetPosition({cell.x, board.PlacementOffsetY, cell.z});
    return true;
}

} // namespace bw
