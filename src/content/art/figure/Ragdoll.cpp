/*
 * Fits a figure's joints with colliders sized from the skeleton and the person's build and, for a
 * ragdoll, adds bodies and joints with turning limits. Both public functions walk the Limbs table,
 * and AddRagdoll itself calls AddLimbColliders, so a figure needs just one of the two calls.
 */
#include "content/art/figure/Ragdoll.h"

#include "content/art/figure/Figure.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollJoint.h"

namespace bw {
namespace {

using enum FigureJoint;

struct Limb {
    FigureJoint joint;
    float mass;
    /// Angles from the rest pose.
    Vec3 lowest;
    Vec3 highest;
};

// Parents must come before their children: AddRagdoll looks up the parent's body, which has to
// exist by then. The hips' limits go unused, as they get no joint. Left and right limbs mirror
// each other: the left arm's -110 to 25 about z becomes -25 to 110.
constexpr Limb Limbs[] = {
    {Hips, 12, {}, {}},
    {Chest, 14, {-25, -45, -20}, {25, 45, 20}},
    {Head, 6, {-30, -50, -25}, {25, 50, 25}},
    {LeftArm, 4, {-140, -70, -110}, {50, 70, 25}},
    {LeftForearm, 3, {-125, 0, 0}, {0, 0, 0}},
    {RightArm, 4, {-140, -70, -25}, {50, 70, 110}},
    {RightForearm, 3, {-125, 0, 0}, {0, 0, 0}},
    {LeftThigh, 5, {-50, -25, -45}, {25, 25, 10}},
    {LeftShin, 4, {0, 0, 0}, {70, 0, 0}},
    {RightThigh, 5, {-50, -25, -10}, {25, 25, 45}},
    {RightShin, 4, {0, 0, 0}, {70, 0, 0}},
};

Collider& AddCollider(const FigureRig& rig, FigureJoint joint) {
    SceneObject& object = rig.joints[joint]->object;
    const float bulk = rig.person.bulk;
    const float head = rig.person.headSize;
    const auto hanging = [&](float radius, float length) -> Collider& {
        // The two extra radii let the round ends reach past both joints. A shin is 0.62 long with
        // radius 0.32, so its capsule ends 0.94 below the knee, just above the sole at 0.96.
        return object.Add<CapsuleCollider>(radius, length + 2 * radius, Vec3(0, -length / 2, 0));
    };
    switch (joint) {
    case Hips:
        return object.Add<BoxCollider>(Vec3(1.3F, 0.55F, 1));
    case Chest:
        return object.Add<BoxCollider>(Vec3(1.4F * bulk, 1.25F, 1.25F * bulk), Vec3(0, 0.65F, 0));
    case Head:
        return object.Add<SphereCollider>(0.95F * head, Vec3(0, (Skeleton::HeadRise + 0.1F) * head, 0));
    case LeftArm:
    case RightArm:
        return hanging(0.29F * bulk, Skeleton::UpperArm);
    case LeftForearm:
    case RightForearm:
        return hanging(0.27F * bulk, Skeleton::Forearm);
    case LeftThigh:
    case RightThigh:
        return hanging(0.34F, Skeleton::Thigh);
    default:
        return hanging(0.32F, Skeleton::Shin);
    }
}

} // namespace

std::vector<Collider*> AddLimbColliders(FigureRig& rig) {
    std::vector<Collider*> colliders;
    for (const Limb& limb : Limbs) {
        colliders.push_back(&AddCollider(rig, limb.joint));
    }
    return colliders;
}

std::vector<Rigidbody*> AddRagdoll(FigureRig& rig) {
    AddLimbColliders(rig);
    std::vector<Rigidbody*> bodies;
    for (const Limb& limb : Limbs) {
        SceneObject& object = rig.joints[limb.joint]->object;
        auto& body = object.Add<Rigidbody>(Rigidbody::Kinematic);
        body.mass = limb.mass;
        body.angularDrag = 2;
        // The spine has no body of its own, so the chest is tied to the hips further up.
        if (limb.joint != Hips) {
            // All joints are unturned at rest, whatever pose the figure is in now.
            object.Add<RagdollJoint>(*object.Parent()->GetInParent<Rigidbody>(), limb.lowest, limb.highest)
                .restRotation = {};
        }
        bodies.push_back(&body);
    }
    return bodies;
}

} // namespace bw
