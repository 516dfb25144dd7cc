#pragma once

#include "engine/physics/Rigidbody.h"

namespace bw {

/// Hangs the `Rigidbody` on its object from another, pivoting at this object's origin. It acts only while both are
/// dynamic, so it costs nothing on an animated figure. Bodies joined into one ragdoll do not collide with each other.
///
///     shin.Add<CapsuleCollider>(0.3F, 1.2F, Vec3(0, -0.6F, 0));
///     shin.Add<Rigidbody>(Rigidbody::Kinematic);
///     shin.Add<RagdollJoint>(thighBody, Vec3(0, 0, 0), Vec3(130, 0, 0));   // a knee
class RagdollJoint final : public Component {
public:
    /// The limits are angles about this object's own x, y and z, signed as in `Euler`, from the pose that the two
    /// bodies are in now. Keep y within 80 degrees either way. A limb that goes limp beyond a limit is not forced back.
    RagdollJoint(Rigidbody& connected, Vec3 lowestAngles, Vec3 highestAngles)
        : connectedBody(connected), minAngles(lowestAngles), maxAngles(highestAngles),
          restRotation(glm::conjugate(connected.transform.Rotation()) * transform.Rotation()) {}

    Ref<Rigidbody> connectedBody;
    Vec3 minAngles;
    Vec3 maxAngles;
    /// This object's rotation in the connected body's space when all three angles are 0.
    Quat restRotation;
};

} // namespace bw
