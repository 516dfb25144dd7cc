#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace bw {

/// Each particle draws its own value from between the two.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float lowest, float highest) : min(lowest), max(highest) {}

    float min;
    float max;
};

enum class EmitterShape {
    Sphere, ///< Outwards every way.
    Cone,   ///< Within `coneAngle` of `direction`, from a disc across it.
    Ring,   ///< Outwards from a circle around `direction`, evenly spaced in a burst.
};

enum class ParticleLook {
    Billboard, ///< The sprite, facing the camera.
    Stretched, ///< The sprite with its top leading, longer the faster it flies.
    Flat,      ///< The sprite, lying across `direction`: a ripple.
    Flutter,   ///< A billboard that flips over and over like paper.
    Mesh,      ///< The mesh, tumbling. Not shown inside screens.
};

/// All that describes one emitter. Lengths are in the emitter's own space, so scaling its object scales the effect.
struct ParticleSettings {
    /// Particles given off at once when it starts.
    int burst = 0;
    /// Particles per second, for `duration` seconds or, when looping, until stopped.
    float rate = 0;
    float duration = 0;
    bool loop = false;
    float delay = 0;

    EmitterShape shape = EmitterShape::Sphere;
    Vec3 direction = Axis::Up;
    float coneAngle = 25;
    float radius = 0;

    Spread lifetime = 1;
    Spread speed = 0;
    Spread size = 1;
    /// Degrees, and degrees per second.
    Spread angle = 0;
    Spread spin = 0;
    /// Downwards acceleration; negative rises.
    float gravity = 0;
    /// The rate, per second, at which speed dies away.
    float drag = 0;
    /// The particles move with the emitter, rather than being left behind in the world.
    bool followsEmitter = false;

    /// Each particle takes one.
    std::vector<Color> colors{Color()};
    /// These multiply the colour and the size as a particle's age goes from 0 to 1.
    Gradient colorOverLife;
    AnimationCurve sizeOverLife{{0, 1}};

    ParticleLook look = ParticleLook::Billboard;
    /// Without one, a plain square.
    SpritePtr sprite;
    bool additive = false;
    /// `Stretched`: the seconds of flight that are added to its length.
    float stretch = 0.05F;
    MeshPtr mesh;
    MaterialPtr material;
};

} // namespace bw
