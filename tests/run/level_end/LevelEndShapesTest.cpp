#include "content/run/level_end/LevelEndTuning.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "run/level_end/LevelEndTest.h"
#include "run/level_end/layout/LevelEndChest.h"
#include "support/BareSky.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr std::array<Vec2Int, 2> TallShapes{{{540, 1170}, {540, 1260}}};

class LevelEndShapesTest : public LevelEndTest {
protected:
    void TearDown() override { bw::Screen::SetSize(bw::Screen::DefaultSize); }

    /// Stops the gun there, from the finish line, and waits for its camera to catch up.
    void StopAt(float z) {
        Place(0, z);
        Gun().DisableMovement();
        RunSeconds(4);
    }

    const LevelEndTuning& tuning = Use<LevelEndTuning>();
};

TEST_F(LevelEndShapesTest, OnATallScreenTheGunStaysNearTheBottomEdgeAndTheTopEdgeLooksWhereItDid) {
    StartDriving();
    StopAt(60);
    const auto seen = [] {
        const Vec3 gun = Camera::Main()->WorldToScreenPoint(FindFirst<LevelEndMovement>()->transform.Position());
        const Ray top = Camera::Main()->ScreenPointToRay({bw::Screen::Size().x / 2, bw::Screen::Size().y});
        return std::pair(gun.y, top.direction);
    };
    const auto [gunAtRest, topAtRest] = seen();
    for (const Vec2Int& tall : TallShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", tall.x, tall.y));
        bw::Screen::SetSize(tall);
        RunFrames();
        const auto [gun, top] = seen();
        // The same width of pixels, so the gun stands about as many pixels over the bottom edge as on a 9:16 screen
        // and the added height goes to the course ahead, not to the road under the gun.
        EXPECT_GT(gun, gunAtRest);
        EXPECT_LT(gun, 1.2F * gunAtRest);
        EXPECT_NEAR(glm::dot(top, topAtRest), 1, 1e-5F);
    }
}

TEST_F(LevelEndShapesTest, ATallScreenDressesTheSkyOverThePlatformsWhereverTheGunStops) {
    StartDriving();
    // Before the first row, among the rows and at the last, which is as near the clouds as the gun's camera comes.
    const float first = tuning.firstRowZ - 5;
    for (const float z : {first, (first + tuning.ChestLineZ()) / 2, tuning.ChestLineZ() - 5}) {
        bw::Screen::SetSize(bw::Screen::DefaultSize);
        StopAt(z);
        for (const Vec2Int& tall : TallShapes) {
            SCOPED_TRACE(fmt::format("the gun stopped at {}, {}x{}", z, tall.x, tall.y));
            bw::Screen::SetSize(tall);
            RunFrames();
            EXPECT_LE(BareSky(), 0.1F);
        }
    }
}

TEST_F(LevelEndShapesTest, ATallScreenDressesTheSkyOverTheOpenChest) {
    StartDriving();
    Place(0, tuning.ChestLineZ() - 4);
    const LevelEndChest& chest = *FindFirst<LevelEndChest>();
    RunUntil([&] { return chest._chestCam->ActiveSelf(); });
    RunSeconds(1);
    for (const Vec2Int& tall : TallShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", tall.x, tall.y));
        bw::Screen::SetSize(tall);
        RunFrames();
        EXPECT_LE(BareSky(), 0.1F);
    }
}

} // namespace
} // namespace bw
