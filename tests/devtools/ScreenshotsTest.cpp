/*
 * Takes real pictures of models with an off-screen application and reads the PNG files back to
 * check single pixels. The fixture moves into a temporary folder, because the screenshot helper
 * writes to a path relative to the working directory. Log messages are captured from before the
 * application starts, so success and failure can be checked by their text as well.
 */
#include "app/Application.h"
#include "content/devtools/ScreenshotStudio.h"
#include "devtools/editor/ItemScreenShotHelper.h"
#include "engine/render/Camera.h"
#include "playtest/TemporaryFolder.h"
#include "support/WorldTest.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>

#include <cstring>
#include <fstream>

namespace bw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Empty if the file is no PNG.
Image ReadPng(const fs::path& path) {
    int width = 0;
    int height = 0;
    // The last argument forces as many channels as a Pixel has bytes, whatever the file holds, so
    // the copy below matches the image's layout.
    stbi_uc* bytes = stbi_load(path.c_str(), &width, &height, nullptr, sizeof(Pixel));
    if (!bytes) {
        return {};
    }
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), bytes, image.pixels.size() * sizeof(Pixel));
    // The buffer belongs to the stb library and has to be given back to it after the copy.
    stbi_image_free(bytes);
    return image;
}

class ScreenshotsTest : public testing::Test {
protected:
    ScreenshotsTest() { fs::current_path(folder.Path()); }
    // Leaves the folder first: members are destroyed after this body, so the temporary folder is
    // no longer the working directory by then.
    ~ScreenshotsTest() override { fs::current_path(home); }

    // Initialised before the constructor body changes the directory, so it holds the place to
    // return to.
    const fs::path home = fs::current_path();
    TemporaryFolder folder;
    Log::Capture log;
    Application application{{}, Application::Output::OffScreen};
};

TEST_F(ScreenshotsTest, EachModelIsAloneOnATransparentGroundInsideTheFolder) {
    ItemScreenShotHelper& helper = BuildScreenshotStudio({"treasure/bullet", "treasure/chest_gold"});
    helper.screenSize = {96, 64};
    // Slashes in a name become underscores, which keeps the file inside the screenshots folder
    // despite the dots.
    helper._objectsToCapture[0]->object.name = "/../../../Rifle";
    Camera& camera = *Camera::Main();
    // A strong red that would show in the corners if the camera's own background got into the
    // picture.
    camera.backgroundColor = {1, 0, 0, 1};
    ASSERT_TRUE(helper.StartTakeScreenShot());

    const Image bullet = ReadPng("Assets/Screenshots/capture__.._.._.._Rifle.png");
    const Image chest = ReadPng("Assets/Screenshots/capture_treasure_chest_gold.png");
    for (const Image& picture : {bullet, chest}) {
        ASSERT_EQ(Vec2Int(picture.width, picture.height), helper.screenSize);
        EXPECT_EQ(picture.At(48, 32).a, 255);
        EXPECT_EQ(picture.At(0, 0).a, 0);
        EXPECT_EQ(picture.At(95, 63).a, 0);
    }
    // This pixel lies 20 to the left of the centre. The wide chest covers it and the narrow bullet
    // does not, so neither picture contains the other model.
    EXPECT_EQ(chest.At(28, 32).a, 255);
    EXPECT_EQ(bullet.At(28, 32).a, 0);
    EXPECT_THAT(log.infos, testing::Contains("Captured: Assets/Screenshots/capture_treasure_chest_gold.png"));
    // The camera gets its sky and its background colour back once the pictures are taken.
    EXPECT_EQ(camera.clearMode, ClearMode::Sky);
    EXPECT_EQ(Pixel::From(camera.backgroundColor), (Pixel{255, 0, 0, 255}));
}

TEST_F(ScreenshotsTest, AFileThatCannotBeWrittenIsAnError) {
    // A plain file takes the name the folder needs, so the folder cannot be created.
    std::ofstream("Assets") << "in the folder's way";
    EXPECT_FALSE(BuildScreenshotStudio({"block/1"}).StartTakeScreenShot());
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("capture_block_1.png")));
    EXPECT_THAT(log.infos, testing::Not(testing::Contains(HasSubstr("Captured"))));
}

TEST_F(ScreenshotsTest, AnUnknownNameGetsTheKnownOnes) {
    // The line breaks around soldier/sniper require the known names to be listed one to a line.
    EXPECT_THAT([] { BuildScreenshotStudio({"teapot"}); }, testing::ThrowsMessage<GameError>(testing::AllOf(
                                                               HasSubstr("teapot"), HasSubstr("\nsoldier/sniper\n"))));
}

} // namespace
} // namespace bw
