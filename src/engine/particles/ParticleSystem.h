#pragma once

#include "engine/math/Rng.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Ref.h"

namespace bw {

struct View;

/// An emitter and its particles, one to an object. An effect is a tree of them, worked through the topmost: `Play`,
/// `Stop`, `Clear` and `IsAlive` take in all the systems below. Deactivating one stops and clears it. Ready-made
/// effects are in content/art/Effects.h.
///
///     _muzzle->Play();
///     _warningParticle->Stop();
///     _warningParticle->Clear();
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings emitter = {}) : settings(std::move(emitter)) {}

    ParticleSettings settings;
    bool playOnEnable = false;
    /// Destroys the object once it has played and nothing of the effect is left.
    bool destroyWhenDone = false;
    /// Set by a screen that shows this system with `DrawInto`: it is then not drawn in the world, and its particles
    /// follow the emitter.
    bool drawnByOwner = false;
    /// If set, each particle is drawn towards it and arrives as its life ends.
    Ref<Transform> attractor;

    /// Starts again from the beginning, leaving the particles there are; a running loop just carries on. Particles
    /// appear at the end of the frame, so the effect may still be moved, or activated, after this call.
    void Play();
    /// Gives off no more; the particles there are live on.
    void Stop();
    void Clear();
    /// Still emitting, or with particles left.
    bool IsAlive() const;
    /// Of this system alone.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Draws this system alone, facing the list's view. `toList` takes the space that the particles live in (the
    /// emitter's own if they follow it, else the world's) to the list's, and scales their sizes too.
    void DrawInto(DrawList& list, const Mat4& toList, const Color& tint = {}) const;

    void Draw(DrawList& list) override;

private:
    friend class ParticleUpdater;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis; ///< What a mesh tumbles about, and what a flat sprite faces.
        Color color;
        float size = 1;
        float gravity = 0;
        float angle = 0;
        float spin = 0;
        float age = 0; ///< From 0 to 1.
        float lifetime = 1;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsLocal() const { return settings.followsEmitter || drawnByOwner; }
    bool IsBusy() const { return _isEmitting || !_particles.empty(); }
    void Start();
    void UpdateShown();
    /// False once there is nothing more to do until the next `Play`.
    bool Advance(float seconds);
    void Move(float seconds);
    void Emit(float seconds);
    void Spawn(float turn);
    Ray Launch(float turn);
    /// From the middle of a particle's quad to its right and top edges.
    std::pair<Vec3, Vec3> QuadAxes(const Particle& particle, float halfSize, const Mat4& toList,
                                   const View& view) const;
    float Pick(Spread spread) { return _rng.Range(spread.min, spread.max); }

    std::vector<Particle> _particles;
    Rng _rng;
    float _time = 0;
    float _owed = 0; ///< The fraction of a particle that the rate has built up.
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _isListed = false;
    bool _isShown = false;
};

} // namespace bw
