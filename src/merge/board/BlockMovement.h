#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bw {

class BulletButton;
class Collider;
class MeshRenderer;
class PlaceableArea;
class PlacementNode;

/// Lets the finger carry a block, with a ghost that shows where it would land. A block that is dropped where it can
/// neither lie nor merge goes back to where it was lifted.
class BlockMovement final : public Component, public PressHandler {
public:
    Ref<BulletButton> _bulletButton;
    /// One for each cell, so that a press never picks the neighbour in a block's hollow.
    std::vector<Ref<Collider>> cellColliders;
    /// On only in a slot, where it makes the shrunken block as easy to hit as the slot.
    Ref<Collider> seatCollider;

    LayerMask _placementNodeLayer = 0;
    /// The ghost's world height.
    float _ghostOffsetY = 0;
    Ref<MeshRenderer> _ghostMeshRenderer;
    /// The ghost over cells where the block fits, away from free cells, and over cells where it does not fit.
    MaterialPtr _placeableMat;
    MaterialPtr _movingMat;
    MaterialPtr _forbiddenMat;

    Event<> OnLifted;
    /// The block has come to rest, wherever that is; not raised by a merge.
    Event<> OnDropped;

    static BlockMovement& Of(const BulletButton& block);

    /// The anchor cell or the slot where the block lies, or was lifted from. Null for one that is not on the board.
    PlaceableArea* Place() const { return _currentPlaceableArea; }
    void SetPlace(PlaceableArea* place);
    /// Frees the block's place for good: it can no longer be pressed, and is not saved with the board.
    void LeaveBoard();

    void SetTouchable(bool isTouchable);
    void DisableBlock() { SetTouchable(false); }
    void DisableInteractivity();
    void TaskOnRunnerStart() { SetEnabled(false); }
    /// Reports the block to the save that is being made.
    void ReturnPlaceableArea() const;
    /// The free cell straight under the block's anchor, or null.
    PlacementNode* TryGetPlacementNode() const;

private:
    void OnEnable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool IsSeated() const;
    /// Puts the block's anchor at the drag position, which lies ahead of the finger so that the finger hides nothing.
    void FollowFinger();
    void GhostMovement();
    void HandlePlacement();

    Ref<PlaceableArea> _currentPlaceableArea;
    bool _isMoving = false;
    bool _isTouchable = true;
};

} // namespace bw
