/*
 * Seats blocks in a slot and merges two of one level into the next. Inserting into a taken slot
 * becomes a merge attempt, and a merge that succeeds empties the slot and goes through the insert
 * again to seat its result.
 */
#include "merge/board/MergeSocket.h"

#include "merge/board/MergeController.h"

namespace bw {
namespace {

/// Switches it off first, or a save later in this frame would still find it.
void Discard(BulletButton& block) {
    block.object.SetActive(false);
    Destroy(block.object);
}

} // namespace

bool MergeSocket::InsertButton(BulletButton& block) {
    if (!IsEmpty()) {
        return TryMerge(block);
    }
    Hold(block);
    SetBlockPosition(block);
    return true;
}

bool MergeSocket::TryMerge(BulletButton& block) {
    MergeController& board = *MergeController::Instance();
    BulletButton* seated = CurrentBulletButton();
    const int level = block.Level;
    // All tests come before the first change, so a refusal leaves both blocks alone. With 8
    // prefabs, two blocks of level 7 merge, but two of level 8 do not.
    if (!seated || seated == &block || seated->Level != level || level >= board.MaxLevel()) {
        return false;
    }
    BulletButton& merged = board.UpgradeBlock(level, *this);
    Discard(block);
    Discard(*seated);
    // While the slot counts as taken, the insert below would try another merge instead of seating
    // the result.
    ClearSocket();
    InsertButton(merged);
    board.OnMerge(level);
    return true;
}

void MergeSocket::SetBlockPosition(BulletButton& block) const {
    const MergeController& board = *MergeController::Instance();
    const Vec3 corner = transform.Position() - block.MeshBounds().Center() * board.SocketScaleFactor;
    block.transform.SetPosition({corner.x, board.SocketOffsetY, corner.z});
    block.ReduceScale();
}

void MergeSocket::ResetButtonPosition() const {
    if (BulletButton* block = CurrentBulletButton()) {
        SetBlockPosition(*block);
    }
}

void MergeSocket::ClearSocket() {
    if (BulletButton* block = CurrentBulletButton()) {
        block->SetDefaultScale();
    }
    PlaceableArea::ClearSocket();
}

} // namespace bw
