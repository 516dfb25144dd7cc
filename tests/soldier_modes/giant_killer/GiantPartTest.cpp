/*
 * Takes a giant apart through GiantPart::Detach and checks what falls, what disappears and whether
 * the giant survives. The fixture builds one giant in greaves on a flat ground, and the tests find
 * its parts by joint. A detached part leaves a rigid body in the scene, so the number of bodies
 * tells how many parts came off.
 */
#include "soldier_modes/giant_killer/GiantPart.h"

#include "content/art/figure/Figure.h"
#include "content/soldier_modes/enemies/Giant.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "soldier_modes/giant_killer/GiantEnemyController.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using enum FigureJoint;

class GiantPartTest : public GameTest {
protected:
    GiantPartTest() {
        LoadLevel([&](SceneObject& root) {
            // Two units thick and centred at -1, so the surface lies at y = 0.
            root.AddChild("Ground", {0, -1, 0}).Add<BoxCollider>(Vec3(400, 2, 400));
            giant = BuildGiant(root.AddChild("Giant"), {.hasGreaves = true});
            giant->transform.SetLocalScale(6);
        });
    }

    GiantPart& Part(FigureJoint joint) const {
        return giant->object.Require<FigureRig>().joints[joint]->object.Require<GiantPart>();
    }
    bool IsOn(FigureJoint joint) const { return Part(joint).skinnedMeshRenderer->object.ActiveSelf(); }
    // Finds the bodies in the whole scene, which works as a count of pieces because the giant
    // itself has none.
    static std::vector<Rigidbody*> Pieces() { return FindAll<Rigidbody>(); }

    Ref<GiantEnemyController> giant;
};

TEST_F(GiantPartTest, AnArmComesOffWhereItWasAndFallsToRestWhileTheGiantLives) {
    // Taken before the part is detached, to show that the falling mesh starts in the same place
    // and size as the one it replaces, also on a giant scaled by 6.
    const Bounds before = Part(LeftForearm).skinnedMeshRenderer->WorldBounds();
    Part(LeftForearm).Detach();
    Part(LeftArm).Detach();
    ASSERT_EQ(Pieces().size(), 2);
    const Bounds after = Pieces().front()->object.Require<MeshRenderer>().WorldBounds();
    EXPECT_THAT(after.min, IsNear(before.min, 0.01F));
    EXPECT_THAT(after.max, IsNear(before.max, 0.01F));
    EXPECT_FALSE(IsOn(LeftArm));
    EXPECT_FALSE(Part(LeftArm).object.Require<Collider>().IsEnabled());
    EXPECT_FALSE(Part(LeftArm).enemyHealth->IsDead());

    RunSeconds(15);
    for (const Rigidbody* piece : Pieces()) {
        EXPECT_TRUE(piece->IsSleeping());
        // Accepts a height from 0 to 4, so a piece that sank through the ground or hangs in the
        // air fails.
        EXPECT_NEAR(piece->CenterOfMass().y, 2, 2);
    }
}

TEST_F(GiantPartTest, ArmourStopsADirectHitButNotAConnectionWhichNeitherSpreadsNorKills) {
    // The greaves cover this part, so a direct hit leaves it on.
    Part(LeftThigh).Detach();
    EXPECT_TRUE(IsOn(LeftThigh));

    // Through a connection the armoured thigh does come off. The shin stays, because a connected
    // part does not pass the loss on.
    Part(LeftArm).connectedParts = {Part(LeftThigh)};
    Part(LeftArm).Detach();
    EXPECT_FALSE(IsOn(LeftThigh));
    EXPECT_TRUE(IsOn(LeftShin));
    EXPECT_FALSE(Part(LeftArm).enemyHealth->IsDead());
}

TEST_F(GiantPartTest, LosingItsHeadTopplesItAndNothingMoreComesOff) {
    const int& deaths = Count(giant->OnControllerDisabled);
    Part(Head).Detach();
    // The giant is already dying, so this arm must stay on and the head remains the one piece.
    Part(RightArm).Detach();
    RunFrames();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Pieces().size(), 1);
    EXPECT_EQ(giant->object.Require<Animator>().CurrentState(), "DeathTrigger");
}

} // namespace
} // namespace bw
