/*
 * Checks pictures that are painted from models, first in software and then through the renderer.
 * The early tests count builds, look for leftovers and probe single pixels of an outline. The last
 * one steps through a painting and compares it with one made in a single call.
 */
#include "content/art/Pictures.h"

#include "content/art/Models.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using PicturesTest = WorldTest;

TEST_F(PicturesTest, AModelIsBuiltOnlyWhenPaintedRunsNoHooksAndLeavesNothingBehind) {
    struct Alarm : Component {
        // Fails the test if painting ever enables the components of the temporary model.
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
    // Gives anything left in the scene a chance to run its hooks before the checks.
    RunFrames();
    EXPECT_EQ(builds, 1);
    EXPECT_THAT(SceneRoots(), testing::IsEmpty());
}

TEST_F(PicturesTest, TheOutlineSurroundsTheShapeWithoutCoveringIt) {
    Image image(12, 12);
    image.At(1, 6) = Pixel::From(Palette::Red);
    AddInkOutline(image, 3.5f);
    EXPECT_EQ(image.At(1, 6), Pixel::From(Palette::Red));
    // Three pixels away, within the reach of 3.5. The next point is 3 across and 3 up, about 4.2
    // away, and stays clear.
    EXPECT_EQ(image.At(4, 6), Pixel::From(Palette::Ink));
    EXPECT_EQ(image.At(4, 9).a, 0);
    EXPECT_EQ(image.At(11, 5).a, 0);
}

struct WithContext {
    Window window{"Test", {64, 64}, Window::Mode::OffScreen};
};

// Bases are built in the order listed, so the window exists before the constructor provides the
// renderer, and it outlives the world.
class DrawnPicturesTest : WithContext, public WorldTest {
protected:
    DrawnPicturesTest() { world.Provide<Renderer>(); }
};

TEST_F(DrawnPicturesTest, APictureOfAModelIsDrawnThenReadBackAndOutlinedAndComesOutAsIfPaintedWhole) {
    int builds = 0;
    const SpritePtr picture = ModelPicture("ball", [&](SceneObject& root) {
        ++builds;
        AddMesh(root, "ball", [](MeshBuilder& m) { m.Paint(Palette::Red).Capsule({0, 0, 0}, {1, 1, 0}, 0.6F); });
    });
    const Image whole = picture->Paint();
    const std::unique_ptr<RowPainting> painting = picture->StartPainting();
    ASSERT_TRUE(painting);
    EXPECT_FALSE(painting->PaintRows(1)) << "drawn first";
    // One build for the whole picture and one for the first step. The second step must not build
    // again.
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(painting->PaintRows(1)) << "then read back and outlined";
    const Image stepped = painting->Take();
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(stepped.pixels == whole.pixels);
    EXPECT_TRUE(std::ranges::any_of(whole.pixels, [](Pixel pixel) { return pixel == Pixel::From(Palette::Ink); }));
    // Without an opaque, reddish pixel, two equally empty images would pass the comparison.
    EXPECT_TRUE(std::ranges::any_of(whole.pixels, [](Pixel pixel) { return pixel.a == 255 && pixel.r > pixel.g; }));
}

} // namespace
} // namespace bw
