/*
 * Poses an enemy rig and measures where its joints end up, then inspects the simpler meshes that
 * figure parts carry. The pose cases drive the animator and read joints back through the rig,
 * which is built afresh with each fixture. The ragdoll case depends on its order: the bodies are
 * added while the animator still poses the figure, and released after it is switched off. The mesh
 * case ignores the rig and asks FigurePartMesh directly.
 */
#include "content/art/figure/Figure.h"

#include "content/art/figure/FigureParts.h"
#include "content/art/figure/Ragdoll.h"
#include "content/art/soldiers/SoldierStyles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

class FigureTest : public WorldTest {
protected:
    Vec3 At(FigureJoint joint) const { return rig.joints[joint]->Position(); }

    FigureRig& rig = BuildEnemyFigure(NewObject(), EnemyKind::Rifleman);
};

TEST_F(FigureTest, TheLeftFistStaysOnTheWeaponAndTheFeetOutOfTheGround) {
    using enum FigureClip;
    for (const FigureClip clip : {Idle, LobbyIdle, LookAround, Walk, Run, Aim, Fire, Crouch, LeanOutFire, Jump, Hit}) {
        // Each clip is registered under the same name, so the loop relies on Play finding the
        // latest registration.
        rig.animator->AddState(FigureState("tested", clip));
        for (float time = 0; time < ClipOf(clip)->length; time += 0.05F) {
            SCOPED_TRACE(testing::Message() << "clip " << static_cast<int>(clip) << " at " << time);
            rig.animator->Play("tested", time);
            // The forearm runs down its local y axis, so the point one forearm length below its
            // joint is the fist.
            const Vec3 fist = rig.joints[FigureJoint::LeftForearm]->TransformPoint({0, -Skeleton::Forearm, 0});
            // Vec2 drops the z of the right hand's space: the left fist may slide along that axis
            // but must stay within 0.2 of it.
            ASSERT_LT(glm::length(Vec2(rig.rightHand->InverseTransformPoint(fist))), 0.2F);
            ASSERT_GT(std::min(At(FigureJoint::LeftFoot).y, At(FigureJoint::RightFoot).y),
                      Skeleton::AnkleHeight - 0.05F);
        }
    }
}

TEST_F(FigureTest, AnAimedWeaponPointsWhereTheSpineIsTurned) {
    rig.animator->Play("aim");
    // With x, y and z all non-zero, both the turn and the tilt of the spine have to reach the
    // muzzle.
    const Vec3 direction = Normalized(Vec3(1, 0.4F, 2));
    // No frame runs before the check, so the animator gets no update in which to pose the spine
    // again.
    rig.joints[FigureJoint::Spine]->SetRotation(LookRotation(direction));
    EXPECT_THAT(rig.muzzle->Forward(), IsNear(direction));
}

TEST_F(FigureTest, ALimpRagdollEndsUpLyingInOnePiece) {
    // The box is 2 high and centred at y = -1, which puts its top, the ground, at y = 0.
    NewObject().Add<BoxCollider>(Vec3(100, 2, 100), Vec3(0, -1, 0));
    const std::vector<Rigidbody*> bodies = AddRagdoll(rig);
    rig.animator->SetTrigger("aim");
    RunSeconds(0.5F);
    // The animator must stop before the bodies are released, or animation and physics would both
    // move the joints.
    rig.animator->SetEnabled(false);
    for (Rigidbody* body : bodies) {
        body->SetKinematic(false);
    }
    // The shove has to follow the loop, because a kinematic body does not react to forces.
    bodies[1]->AddForce({0, 0, -20}, ForceMode::VelocityChange);
    RunSeconds(3);

    EXPECT_LT(At(FigureJoint::Head).y, 1.5F);
    for (const FigureJoint joint : Skeleton::Joints) {
        const Skeleton::Bone& bone = Skeleton::BoneOf(joint);
        EXPECT_GT(At(joint).y, -0.1F) << bone.name;
        // The root has no parent to hold it and may travel; the other joints must stay within 0.15
        // of their offsets.
        if (bone.parent) {
            EXPECT_THAT(rig.joints[joint]->LocalPosition(), IsNear(bone.offset, 0.15F)) << bone.name;
        }
    }
}

TEST_F(FigureTest, ACrowdFiguresPartHasAMiddleTwinBetweenItsFullAndCoarseFormsAndACloseUpFiguresHasNone) {
    const FigureStyle enemy = EnemyStyle(EnemyKind::MiniGiant);
    for (const FigureJoint joint : {FigureJoint::Head, FigureJoint::Chest, FigureJoint::LeftShin}) {
        SCOPED_TRACE(Skeleton::BoneOf(joint).name);
        const MeshPtr full = FigurePartMesh(enemy.person, enemy.outfit, joint);
        ASSERT_TRUE(full->coarse && full->coarse->coarse);
        const Mesh& middle = *full->coarse;
        const Mesh& coarse = *middle.coarse;
        EXPECT_LT(middle.TriangleCount(), full->TriangleCount() * 0.85F);
        EXPECT_GT(middle.TriangleCount(), coarse.TriangleCount());
        // The coarse twin keeps the share it had alone, and the middle one stands in above it.
        EXPECT_FLOAT_EQ(middle.coarseWithin, 0.06F);
        EXPECT_GT(full->coarseWithin, 0.07F);
        EXPECT_LT(full->coarseWithin, 0.15F);
        EXPECT_EQ(&full->Coarsest(), &coarse);
        // Midway between the two thresholds the middle mesh is chosen, and just below 0.06 the
        // coarse one. At exactly coarseWithin the full mesh still stands, so the comparison is
        // strict.
        EXPECT_EQ(&full->StandIn((0.06F + full->coarseWithin) / 2, 1), &middle);
        EXPECT_EQ(&full->StandIn(0.059F, 1), &coarse);
        EXPECT_EQ(&full->StandIn(full->coarseWithin, 1), full.get());
    }
    // The soldier stands large in the lobby.
    const FigureStyle soldier = SoldierStyle("commando");
    for (const FigureJoint joint : {FigureJoint::Head, FigureJoint::RightFoot}) {
        const MeshPtr full = FigurePartMesh(soldier.person, soldier.outfit, joint);
        ASSERT_TRUE(full->coarse);
        EXPECT_FALSE(full->coarse->coarse) << Skeleton::BoneOf(joint).name;
        EXPECT_FLOAT_EQ(full->coarseWithin, 0.06F);
    }
}

} // namespace
} // namespace bw
