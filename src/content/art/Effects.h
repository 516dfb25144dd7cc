#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"

#include <optional>

namespace bw {

/// With the width it reaches at scale 1, beside a soldier 5 tall, and what its colour tints. Those marked "endless"
/// run until stopped; those marked "flat" use no meshes, and so also work inside screens.
enum class Effect {
    HitPuff,     ///< 3: a shot landing on someone. The chips.
    Sparks,      ///< 3: a shot landing on something hard, thrown along +z. Flat.
    ToyPieces,   ///< 8: something breaking into bricks. The bricks.
    MuzzleFlash, ///< 2 long, along +z. The flame.
    ShellCasing, ///< One spent case, thrown along +x.
    Explosion,   ///< 12. The fireball.
    Smoke,       ///< 3, and 8 tall. Endless.
    Fire,        ///< 2, and 3 tall. Endless; it trails behind what moves.
    Dust,        ///< 6: a ring along the ground, for landings and things that appear.
    Splash,      ///< 5, on the surface. The drops.
    GlassShards, ///< 6.
    Sparkle,     ///< 4: a pickup taken. Flat.
    Twinkle,     ///< 4: stars around something precious. Endless, flat.
    Glow,        ///< 8: turning rays behind a prize. Endless, flat.
    Confetti,    ///< 14, thrown upwards. Of many colours unless given one. Flat.
    Upgrade,     ///< 7: a ring and stars, for merges and upgrades. Flat.
    Alert,       ///< 2: a pulsing exclamation mark, seen through walls. Endless, flat.
};

struct EffectLook {
    float scale = 1;
    /// Without one, the effect's own.
    std::optional<Color> color;
};

/// The shared particle effects. Each is one object with a `ParticleSystem` that plays the whole of it.
///
///     gun._muzzle = Effects::Add(barrel, Effect::MuzzleFlash, {.scale = 1.5F}, {0, 0, 3});
///     ragdoll.bloodParticle = Effects::OneShot(Effect::HitPuff);
///     Effects::Add(wreck, Effect::Smoke).playOnEnable = true;
namespace Effects {

/// Fills `root`, and sets its scale. The effect waits for `Play`.
ParticleSystem& Build(SceneObject& root, Effect effect, const EffectLook& look = {});
/// The same on a new child.
ParticleSystem& Add(SceneObject& parent, Effect effect, const EffectLook& look = {}, Vec3 localPosition = {});
/// For pools: an instance waits for `Play`, and can be played again and again.
Template<ParticleSystem> Reusable(Effect effect, const EffectLook& look = {});
/// An instance plays at once and then destroys itself.
Template<ParticleSystem> OneShot(Effect effect, const EffectLook& look = {});

} // namespace Effects
} // namespace bw
