#pragma once

#include "engine/physics/PoseSmoother.h"
#include "engine/scene/Component.h"

namespace bw {

enum class ForceMode {
    Force,          ///< Acts for one physics step; divided by the mass.
    Impulse,        ///< Acts at once; divided by the mass.
    VelocityChange, ///< Acts at once, whatever the mass.
};

/// Makes one thing of the colliders on and under its object, down to the next body. A dynamic body falls, collides
/// and comes to rest by itself, and is shown smoothly between physics steps; setting its transform puts it there. One
/// without a solid collider just flies. A kinematic body is moved by its transform, ignores forces and costs nothing.
///
///     chunk.Add<Rigidbody>(Rigidbody::Kinematic).mass = 2;
///     ...
///     body->SetKinematic(false);
///     body->AddExplosionForce(15, blast, 10, 5, ForceMode::Impulse);
class Rigidbody final : public Component {
public:
    enum Kind { Dynamic, Kinematic };

    explicit Rigidbody(Kind kind = Dynamic) : _isKinematic(kind == Kinematic) {}

    /// Mass, friction and bounciness are read when the body becomes dynamic.
    float mass = 1;
    float friction = 0.7F;
    float bounciness = 0.2F;
    /// The rates, per second, at which speed and spin die away.
    float drag = 0;
    float angularDrag = 0.3F;
    bool useGravity = true;
    /// In world space; acts beside gravity for as long as the body is dynamic.
    Vec3 constantForce;

    bool IsKinematic() const { return _isKinematic; }
    /// Becoming kinematic stops the body, as deactivating its object does.
    void SetKinematic(bool isKinematic);
    /// A dynamic body that has come to rest.
    bool IsSleeping() const { return _isSleeping; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// In degrees per second about the world's axes.
    void SetAngularVelocity(Vec3 degreesPerSecond);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Pushes the body's nearest point away from a spot `upwardsModifier` below `center`. The force fades to nothing
    /// at `radius`; with a radius of 0 it is whole at any distance.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// Moves the transform at once. Moves made once per physics step are shown smoothly in the frames between.
    void MovePosition(Vec3 position);

    /// The enabled solid colliders that belong to this body.
    std::vector<Collider*> SolidColliders() const;
    /// The middle of the solid colliders, in world space.
    Vec3 CenterOfMass() const;

private:
    friend class Dynamics;
    friend class BodyLink;

    void OnEnable() override;
    void OnDisable() override;
    void Halt();
    Vec3 ToImpulse(Vec3 force, ForceMode mode) const;
    Vec3 Acceleration() const;

    PoseSmoother _smoother;
    Vec3 _velocity;
    Vec3 _spin; ///< Radians per second.
    Vec3 _pendingAngularImpulse;
    bool _isKinematic;
    bool _isSleeping = false;
    bool _isListed = false;
};

} // namespace bw
