#pragma once

#include "engine/scene/Component.h"
#include "merge/board/BlockShapeData.h"

namespace bw {

class MeshRenderer;
class WorldText;

/// A bullet block, or the blocker of a locked area. Its object stands on the middle of its anchor cell.
class BulletButton final : public Component {
public:
    int Level = 1;
    /// The bullets that it gives in every level.
    int ButtonValue = 0;
    /// Those that it has yet to give in this one.
    int BulletCount = 0;
    BlockShapeData _blockShapeData;
    Ref<MeshRenderer> _blockMeshFilter;
    /// A blocker has none.
    Ref<WorldText> _bulletCountText;
    int _reducePerTick = 1;
    /// Whether it shrinks in a slot.
    bool _isScalable = true;
    /// It has left the board and is counted with the inventory, though it may still be on show.
    bool isBoundForInventory = false;

    /// The block leaves its place: the cells or the slot that hold it free themselves.
    Event<> OnSocketChanged;

    const Footprint& BlockDimension() const { return _blockShapeData.BlockDimension(); }
    int TotalTickRequirement() const { return BulletCount / _reducePerTick; }
    Bounds MeshBounds() const;
    /// The middle of the mesh, in the world.
    Vec3 Center() const { return transform.TransformPoint(MeshBounds().Center()); }

    void UpdateAmountText();
    void SetDefaultScale() { transform.SetLocalScale(_startScale); }
    void ReduceScale();
    /// Takes one tick's bullets and returns how many that is: 0 once the block is spent.
    int ReduceBulletCount();
    void ClearMergeSocket() { OnSocketChanged(); }

private:
    void OnCreate() override;

    Vec3 _startScale{1};
};

} // namespace bw
