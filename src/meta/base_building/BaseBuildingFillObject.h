#pragma once

#include "engine/render/MeshRenderer.h"

namespace bw {

/// The building of a stage, which fills from the ground up as stars go in. It needs a `MeshRenderer` beside it.
class BaseBuildingFillObject final : public Component {
public:
    int TotalResourceRequirement = 0;
    int CollectedResource = 0;

    int ResourceAmountToComplete() const { return TotalResourceRequirement - CollectedResource; }
    /// 0 when nothing is required.
    float ProgressNormalized() const;
    bw::MeshRenderer& MeshRenderer() const { return object.Require<bw::MeshRenderer>(); }
    /// The mesh's lowest and highest local y.
    Vec2 ObjectBounds() const;

    void SetFillMaterial(MaterialPtr material);
    /// Adds stars and returns the new progress.
    float UpdateFillAmount(int resourceToAdd);
    void Setup(int stageResourceRequirements, int currentFillAmount);
};

/// Marks a part of a stage that lies on the ground, and so does not pop in.
class BaseBuildingGround final : public Component {};

} // namespace bw
