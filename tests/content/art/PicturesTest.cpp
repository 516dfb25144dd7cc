#include "content/art/Pictures.h"

#include "content/art/Models.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using PicturesTest = WorldTest;

TEST_F(PicturesTest, AModelIsBuiltOnlyWhenPaintedRunsNoHooksAndLeavesNothingBehind) {
    struct Alarm : Component {
        void OnEnable() override { ADD_FAILURE() << "a hook ran"; }
    };
    int builds = 0;
    const SpritePtr picture = ModelPicture("box", [&](SceneObject& root) {
        ++builds;
        AddMesh(root, "box", [](MeshBuilder& m) { m.Box({}, Vec3(1)); });
        root.Add<Alarm>();
    });
    EXPECT_EQ(builds, 0);

    EXPECT_EQ(picture->Paint().width, picture->Width());
    RunFrames();
    EXPECT_EQ(builds, 1);
    EXPECT_THAT(SceneRoots(), testing::IsEmpty());
}

TEST_F(PicturesTest, TheOutlineSurroundsTheShapeWithoutCoveringIt) {
    Image image(12, 12);
    image.At(1, 6) = Pixel::From(Palette::Red);
    AddInkOutline(image, 3.5f);
    EXPECT_EQ(image.At(1, 6), Pixel::From(Palette::Red));
    EXPECT_EQ(image.At(4, 6), Pixel::From(Palette::Ink));
    EXPECT_EQ(image.At(4, 9).a, 0);
    EXPECT_EQ(image.At(11, 5).a, 0);
}

} // namespace
} // namespace bw
