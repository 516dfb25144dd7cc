#pragma once

#include "engine/math/Math.h"

/// The helicopters of both sides. One faces +z with its origin in the middle of the cabin, and is about 21 long
/// (from z = -15 to 6), 9 tall and 20 across the rotor. Nothing on it turns by itself.
namespace bw {

class SceneObject;

enum class HelicopterKind {
    /// The enemy's: red, with stub wings, rocket pods and a chin gun.
    Gunship,
    /// Ours: blue, with a deck outside each door for a soldier to stand on.
    Transport,
};

struct HelicopterParts {
    /// Turns about its y.
    SceneObject& mainRotor;
    /// Turns about its x.
    SceneObject& tailRotor;
    /// Under the nose, pointing along +z.
    SceneObject& muzzle;
};

/// Around the cabin and most of the tail.
inline constexpr Bounds HelicopterBounds{{-3.5F, -3.8F, -12}, {3.5F, 4.5F, 6}};
/// The middle of a transport's left deck, on its surface.
inline constexpr Vec3 HelicopterDeck{-4.6F, -2.5F, 0.4F};

HelicopterParts BuildHelicopter(SceneObject& root, HelicopterKind kind);

/// Where the root of a scout's sitting pilot goes.
inline constexpr Vec3 ScoutPilotSeat{0, -1.1F, 1.9F};
/// Around a scout's engine and tail, which leaves the pilot uncovered.
inline constexpr Bounds ScoutBounds{{-2, -2.5F, -10}, {2, 3, 0.4F}};

/// The enemy's light helicopter, whose pilot sits in the open. Every mesh is on a child of `root`, so that it can
/// come apart.
HelicopterParts BuildScoutHelicopter(SceneObject& root);

} // namespace bw
