#pragma once

#include <functional>

#include "content/art/figure/FigurePose.h"
#include "content/art/figure/FigureStyle.h"
#include "engine/render/Mesh.h"

namespace bw {

/// The slot whose clothes cover the part on this joint; none for a joint without a part.
std::optional<OutfitSlot> SlotOf(FigureJoint joint);

/// Where the joint sits on its parent for this build of body.
Vec3 JointOffset(const Person& person, FigureJoint joint);

/// Draws the rigid part that rides on a joint, in the joint's space.
void PaintFigurePart(MeshBuilder& m, const Person& person, const Outfit& outfit, FigureJoint joint);

/// The same as a cached mesh, which left and right share.
MeshPtr FigurePartMesh(const Person& person, const Outfit& outfit, FigureJoint joint);

/// Calls `paint` in the space of each joint in turn, to make one still model of a pose.
void PaintPosed(MeshBuilder& m, const Person& person, const FigurePose& pose,
                const std::function<void(FigureJoint)>& paint);

/// A whole figure as one still model, for pictures, statues and crews that never move.
void PaintFigure(MeshBuilder& m, const FigureStyle& style, const FigurePose& pose);

} // namespace bw
