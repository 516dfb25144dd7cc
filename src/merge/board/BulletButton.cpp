/*
 * Keeps a block's bullet count and its label in step, and switches between its full and its slot
 * size.
 */
#include "merge/board/BulletButton.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "merge/board/MergeController.h"

namespace bw {

void BulletButton::OnCreate() {
    // What SetDefaultScale goes back to.
    _startScale = transform.LocalScale();
    BulletCount = ButtonValue;
    UpdateAmountText();
}

Bounds BulletButton::MeshBounds() const {
    return _blockMeshFilter->LocalBounds();
}

void BulletButton::UpdateAmountText() {
    if (_bulletCountText) {
        _bulletCountText->SetText("+" + std::to_string(BulletCount));
    }
}

void BulletButton::ReduceScale() {
    if (_isScalable) {
        // Replaces the scale and does not multiply it, so a second call shrinks nothing further.
        transform.SetLocalScale(MergeController::Instance()->SocketScaleFactor);
    }
}

int BulletButton::ReduceBulletCount() {
    if (BulletCount <= 0) {
        return 0;
    }
    BulletCount -= _reducePerTick;
    UpdateAmountText();
    return _reducePerTick;
}

} // namespace bw
