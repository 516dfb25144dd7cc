#pragma once

#include "engine/math/Math.h"

#include <vector>

/// The tanks of both sides. One faces +z with its origin on the ground, and is about 10 wide, 14 long without its gun
/// and 7 tall. Nothing on it turns by itself.
namespace bw {

class SceneObject;

enum class TankKind {
    /// The enemy's: red, with its hatch shut.
    Enemy,
    /// Ours: blue and brass, with its hatch open for a soldier to stand in.
    Ours,
};

/// Each object but the muzzle carries its own `MeshRenderer`, so it can fly off alone. Blend shape 0 of the hull and
/// of the gun crumples them.
struct TankParts {
    SceneObject& hull;
    /// Turns about its y.
    SceneObject& turret;
    /// On the turret; turns about its x.
    SceneObject& gun;
    /// At the end of the gun, pointing along +z.
    SceneObject& muzzle;
    /// They turn about their x.
    std::vector<SceneObject*> wheels;
};

/// Around the hull and the turret.
inline constexpr Bounds TankBounds{{-5, 0, -7}, {5, 7, 7}};
/// Where the feet of a soldier in the hatch go, in the turret's space.
inline constexpr Vec3 TankHatch{-1.2F, 1, -0.9F};

TankParts BuildTank(SceneObject& root, TankKind kind);

} // namespace bw
