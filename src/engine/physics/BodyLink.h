#pragma once

#include "engine/physics/BulletScene.h"

namespace bw {

class RagdollJoint;

/// A solid dynamic body as Bullet knows it, for as long as this lives. Private to the physics layer.
class BodyLink {
public:
    /// `parts` is not empty.
    BodyLink(BulletScene& scene, Rigidbody& body, std::vector<Collider*> parts);
    ~BodyLink();
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;

    /// Does nothing if the two are joined already.
    void HangFrom(BodyLink& holder, const RagdollJoint& joint);

    /// Tells Bullet what the game has done to the body. Returns where it can get to in this step: nowhere if asleep.
    Bounds Push(float seconds);
    /// Brings the result of the step back to the body and its transform.
    void Pull();

private:
    btCollisionShape* BuildShape();
    btTransform PoseFromTransform() const;
    void FollowTransform();
    void Calm(float seconds);

    BulletScene& _scene;
    Rigidbody& _body;
    std::vector<Collider*> _parts;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    /// From the transform's position to the centre of mass, along the transform's axes.
    Vec3 _centerOffset;
    btRigidBody _bullet;
    std::uint32_t _version = 0; ///< The transform's, when it last agreed with Bullet.
    float _awakeSeconds = 0;
    float _startHeight = 0;
};

} // namespace bw
