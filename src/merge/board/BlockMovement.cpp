/*
 * Carries a block from press to release and settles it on a cell, in a slot or back where it came
 * from. The press frees the cells or slot but keeps _currentPlaceableArea, which is the way back
 * if nothing else takes the block. In between, Update moves the block and its ghost.
 */
#include "merge/board/BlockMovement.h"

#include "core/flow/MergeActions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeInput.h"
#include "merge/board/MergeSaveSystem.h"
#include "merge/board/MergeSocket.h"
#include "merge/board/PlacementNode.h"

namespace bw {

BlockMovement& BlockMovement::Of(const BulletButton& block) {
    return block.object.Require<BlockMovement>();
}

void BlockMovement::OnEnable() {
    Listen(MergeActions::OnPlayButtonPressed, &BlockMovement::DisableBlock);
    Listen(SaveSystemEvents::OnSaveButtonEntities, [this] { ReturnPlaceableArea(); });
}

void BlockMovement::SetPlace(PlaceableArea* place) {
    _currentPlaceableArea = place;
    // The flag is unchanged, but the seat collider depends on whether the new place is a slot.
    SetTouchable(_isTouchable);
}

void BlockMovement::LeaveBoard() {
    // Kept across the event, so whatever its listeners do to the scale, the block leaves at the
    // size it had.
    const Vec3 scale = transform.LocalScale();
    _bulletButton->ClearMergeSocket();
    transform.SetLocalScale(scale);
    _currentPlaceableArea = nullptr;
    DisableInteractivity();
}

bool BlockMovement::IsSeated() const {
    // The cast of a null place gives null, so a block off the board is not seated.
    return dynamic_cast<MergeSocket*>(Place()) != nullptr;
}

void BlockMovement::SetTouchable(bool isTouchable) {
    _isTouchable = isTouchable;
    for (Collider* collider : cellColliders) {
        collider->SetEnabled(isTouchable);
    }
    seatCollider->SetEnabled(isTouchable && IsSeated());
}

void BlockMovement::DisableInteractivity() {
    _ghostMeshRenderer->object.SetActive(false);
    DisableBlock();
}

void BlockMovement::ReturnPlaceableArea() const {
    MergeSaveSystem::Instance()->AddButtonEntity(Place(), _bulletButton->Level);
}

PlacementNode* BlockMovement::TryGetPlacementNode() const {
    // Cast from the block and not from the finger, so the cell found is the one under the anchor.
    const auto hit = Physics::Raycast({transform.Position(), -Axis::Up}, {_placementNodeLayer});
    return hit ? hit->collider->object.Get<PlacementNode>() : nullptr;
}

void BlockMovement::OnPointerDown(const PointerEvent& /*event*/) {
    MergeInput::Instance()->FollowFinger();
    _isMoving = true;
    _ghostMeshRenderer->object.SetActive(true);
    // Done before any fit test, or the block's own cells would count as taken and it could not be
    // put back over them.
    _bulletButton->ClearMergeSocket();
    MergeController::Instance()->OnTableOrderChanged();
    OnLifted();
}

void BlockMovement::Update() {
    if (_isMoving) {
        FollowFinger();
        GhostMovement();
    }
}

void BlockMovement::OnPointerUp(const PointerEvent& /*event*/) {
    // A release without a press before it does nothing.
    if (!std::exchange(_isMoving, false)) {
        return;
    }
    // The finger may have moved since the last Update, so the block catches up before its cell is
    // looked for.
    MergeInput::Instance()->FollowFinger();
    FollowFinger();
    _ghostMeshRenderer->object.SetActive(false);
    HandlePlacement();
    // A merge can destroy the block during placement.
    if (!object.IsDoomed()) {
        OnDropped();
    }
}

void BlockMovement::FollowFinger() {
    transform.SetPosition(MergeInput::Instance()->WorldPos());
}

void BlockMovement::GhostMovement() {
    const PlacementNode* cell = TryGetPlacementNode();
    // Over a cell the ghost snaps to that cell; elsewhere it stays under the block.
    const Vec3 over = (cell ? cell->transform : transform).Position();
    _ghostMeshRenderer->transform.SetPosition({over.x, _ghostOffsetY, over.z});
    if (!cell) {
        _ghostMeshRenderer->material = _movingMat;
    } else if (MergeController::Instance()->IsPlaceable(*cell, _bulletButton->BlockDimension())) {
        _ghostMeshRenderer->material = _placeableMat;
    } else {
        _ghostMeshRenderer->material = _forbiddenMat;
    }
}

void BlockMovement::HandlePlacement() {
    MergeController& board = *MergeController::Instance();
    const PlacementNode* cell = TryGetPlacementNode();
    if (!cell || !board.InsertButton(cell->Coordinates, *_bulletButton)) {
        MergeSocket* slot = MergeInput::Instance()->HasMergeSocketOnCursor();
        if (slot && slot->InsertButton(*_bulletButton)) {
            SetPlace(slot);
            // The cells have not changed since the lift, which already called OnTableOrderChanged.
            return;
        }
        // A cell without room and a slot that refuses both leave this as it was at the lift.
        _currentPlaceableArea->InsertButton(*_bulletButton);
    }
    board.OnTableOrderChanged();
}

} // namespace bw
