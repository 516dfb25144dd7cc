/*
 * Covers baking a posed hierarchy into a single mesh, and giving a renderer a material it can
 * change on its own. Both tests work on a mesh of one triangle, small enough that each expected
 * number can be followed by hand.
 */
#include "engine/render/MeshRenderer.h"

#include "support/WorldTest.h"

namespace bw {
namespace {

using MeshRendererTest = WorldTest;

MeshPtr Triangle() {
    return std::make_shared<Mesh>(Mesh{.vertices = {{{0, 0, 0}}, {{0, 0, 1}}, {{1, 0, 0}}},
                                       .indices = {0, 1, 2},
                                       .blendShapes = {{{{0, 0, 0}, {0, 0, 0}, {2, 0, 0}}}}});
}

TEST_F(MeshRendererTest, BakingTakesTheShownPartsInTheirPoseAndKeepsMirroredFacesOutward) {
    SceneObject& root = NewObject();
    root.transform.SetPosition({100, 0, 0});
    auto& arm = root.AddChild("Arm", {0, 3, 0}).Add<MeshRenderer>(Triangle());
    arm.transform.SetLocalScale({-1, 1, 1});
    arm.SetBlendShapeWeight(0, 50);
    arm.color = {1, 0, 0, 1};
    root.AddChild("Hidden").Add<MeshRenderer>(Triangle()).object.SetActive(false);

    // The blend shape moves the third corner by 2 in x, so weight 50 takes it from 1 to 2, and the
    // mirroring to -2. The root's own x of 100 must not show, since the result is relative to the
    // root.
    const MeshPtr baked = BakeMesh(root.transform);
    ASSERT_EQ(baked->TriangleCount(), 1);
    EXPECT_THAT(baked->LocalBounds().min, IsNear(Vec3(-2, 3, 0)));
    EXPECT_EQ(baked->vertices[0].color, arm.color);
    const auto corner = [&](std::size_t i) { return baked->vertices[baked->indices[i]].position; };
    // Mirroring in x turns the triangle's winding round, so its normal would point to -y unless
    // the bake also swaps the order of the corners.
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
}

TEST_F(MeshRendererTest, ChangingItsOwnMaterialLeavesTheSharedOneAlone) {
    const MaterialPtr shared = Material::Lit();
    auto& renderer = NewObject().Add<MeshRenderer>(Triangle(), shared);
    renderer.OwnMaterial().SetColor("_BaseColor", {0, 1, 0, 1});
    EXPECT_EQ(renderer.material->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(shared->color, Color{});

    renderer.OwnMaterial().SetFloat("_Fil", 1);
    EXPECT_THAT(std::exchange(log.errors, {}), testing::SizeIs(1));
}

} // namespace
} // namespace bw
