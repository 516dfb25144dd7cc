/*
 * Holds the star count of one building and mirrors it into the material: the mesh's height range
 * goes in as `_Bounds` with the material, and the collected share as `_Fill` on each addition.
 */
#include "meta/base_building/BaseBuildingFillObject.h"

namespace bw {

float BaseBuildingFillObject::ProgressNormalized() const {
    return InverseLerp(0, static_cast<float>(TotalResourceRequirement), static_cast<float>(CollectedResource));
}

Vec2 BaseBuildingFillObject::ObjectBounds() const {
    const Bounds bounds = MeshRenderer().LocalBounds();
    return {bounds.min.y, bounds.max.y};
}

void BaseBuildingFillObject::SetFillMaterial(MaterialPtr material) {
    MeshRenderer().material = std::move(material);
    MeshRenderer().OwnMaterial().SetVector("_Bounds", Vec4(ObjectBounds(), 0, 0));
}

float BaseBuildingFillObject::UpdateFillAmount(int resourceToAdd) {
    CollectedResource += resourceToAdd;
    MeshRenderer().OwnMaterial().SetFloat("_Fill", ProgressNormalized());
    return ProgressNormalized();
}

void BaseBuildingFillObject::Setup(int stageResourceRequirements, int currentFillAmount) {
    // The requirement comes first, since the fill is a share of it: 30 of 120 gives 0.25.
    TotalResourceRequirement = stageResourceRequirements;
    UpdateFillAmount(currentFillAmount);
}

} // namespace bw
