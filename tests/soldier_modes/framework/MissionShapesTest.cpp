#include "content/soldier_modes/enemies/Patrols.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "content/soldier_modes/framework/MissionHud.h"
#include "content/soldier_modes/framework/SoldierGate.h"
#include "content/soldier_modes/sky_hunter/SkyHunterMaps.h"
#include "core/soldiers/Soldier.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "soldier_modes/framework/gate/SoldierTransition.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "soldier_modes/sky_hunter/SkyHunterMap.h"
#include "soldier_modes/sky_hunter/SkyHunterModeController.h"
#include "support/BareSky.h"
#include "support/GameTest.h"
#include "support/StagedMissionTest.h"

#include <fmt/format.h>

namespace bw {
namespace {

class MissionShapesTest : public GameTest {
protected:
    void TearDown() override { Screen::SetSize(Screen::DefaultSize); }
};

TEST_F(MissionShapesTest, ATallScreenKeepsTheSoldierLowAndTheAimOnItsLine) {
    struct Case {
        SoldierType type;
        /// He stands well to one side, where a nearer shot would push him off the edge unless he stepped nearer the
        /// aim.
        bool standsAside;
        /// The player aims by turning the view, and shoots along the line through the screen's middle.
        bool aimsThroughTheMiddle;
        /// What is above the 9:16 picture, such as the floors not yet in play, stays out of it at any distance.
        bool keepsTopLine = false;
        /// Its targets stand all across the picture about this far off, where a tall screen cuts nothing off the sides.
        float targetsAt = 0;
        /// A gun held before the eye, which keeps its place and its share of the screen's width.
        bool holdsAGun = false;
        /// He stands below the bottom edge, cut by it, in a turret much wider than he is: the turret's wheel on either
        /// side, this far from his middle in the turret's space, stays within the sides, and he stays cut.
        float wheelsApart = 0;
    };
    const std::array<Case, 9> cases{{{SoldierType::Sniper, true, true},
                                     {SoldierType::Commando, false, false},
                                     {SoldierType::AntiAir, false, true, false, 100, false, 4.8F},
                                     {SoldierType::Tank, true, true, false, 80},
                                     {SoldierType::WarHawk, true, true},
                                     {SoldierType::SkyHunter, false, false, true},
                                     {SoldierType::ShotgunShooter, false, true, false, 0, true},
                                     {SoldierType::AutoRifler, false, true, false, 0, true},
                                     {SoldierType::GiantKiller, true, true}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(SoldierOf(each.type).name);
        Screen::SetSize({540, 960});
        Ref<SoldierModeController> mission;
        LoadLevel([&](SceneObject& root) {
            BuildTutorialOverlay(root);
            mission = SoldierOf(each.type).soldierModeController(root.AddChild("Mission"));
            mission->ModeCam->object.SetActive(true);
        });
        SceneObject* gun = each.holdsAGun ? mission->object.Find("Hands") : nullptr;
        ASSERT_EQ(gun != nullptr, each.holdsAGun);
        // Where the gun is seen from the screen's middle and how wide it is, as shares of the screen's width.
        const auto gunSeen = [gun] {
            const Vec3 at = gun->transform.Position();
            const Vec3 seen = Camera::Main()->WorldToViewportPoint(at);
            const float width = Camera::Main()->WorldToViewportPoint(at + Camera::Main()->transform.Right()).x - seen.x;
            return Vec3(seen.x, (seen.y - 0.5F) * Screen::Size().y / Screen::Size().x, width);
        };
        if (gun) {
            // As the mission's start shows it, at the top of a kick.
            mission->object.Find("WeaponRoot")->SetActive(true);
            mission->object.Find("Recoil")->transform.SetLocalEulerAngles({-16, 0, 0});
        }
        RunFrames(2);
        const Vec3 gunAtRest = gun ? gunSeen() : Vec3();
        const Vec3 atRest = Camera::Main()->WorldToViewportPoint(mission->_characterStartPosition->Position());
        const Ray aim = Camera::Main()->ScreenPointToRay(Screen::Size() / 2.0F);
        const Vec3 farLeft = Camera::Main()->ViewportToWorldPoint({0.02F, 0.5F, each.targetsAt});
        const Vec3 farRight = Camera::Main()->ViewportToWorldPoint({0.98F, 0.5F, each.targetsAt});
        std::vector<Vec3> topLine;
        for (const float distance : {30.0F, 120.0F}) {
            topLine.push_back(Camera::Main()->ViewportToWorldPoint({0.5F, 1, distance}));
        }

        // The tips of the teeth round the turret's wheels, whose axles lie 2.6 over his feet and 3 ahead of them.
        std::vector<Vec3> wheels;
        for (const float side : {-1.0F, 1.0F}) {
            for (int step = 0; each.wheelsApart > 0 && step < 12; ++step) {
                const float angle = static_cast<float>(step) * 30 * Deg2Rad;
                const Vec3 tip(side * each.wheelsApart, 2.6F + std::sin(angle) * 1.8F, 3 + std::cos(angle) * 1.8F);
                wheels.push_back(mission->_characterStartPosition->TransformPoint(tip));
            }
        }

        for (const Vec2Int& tall : {Vec2Int(540, 1170), Vec2Int(540, 1260)}) {
            SCOPED_TRACE(fmt::format("{}x{}", tall.x, tall.y));
            Screen::SetSize(tall);
            RunFrames();
            const Vec3 seen = Camera::Main()->WorldToViewportPoint(mission->_characterStartPosition->Position());
            if (each.wheelsApart > 0) {
                EXPECT_LT(seen.y, 0) << "he stands over the bottom edge";
                for (const Vec3& rim : wheels) {
                    const Vec3 wheel = Camera::Main()->WorldToViewportPoint(rim);
                    // With room for the ink line and the slight turns of a gun that sways as it fires.
                    if (wheel.y > 0) {
                        EXPECT_GT(wheel.x, 0.04F) << "the left wheel is cut";
                        EXPECT_LT(wheel.x, 0.96F) << "the right wheel is cut";
                    }
                }
            } else {
                EXPECT_LE(seen.y, atRest.y + 0.001F) << "a band of ground under the soldier";
            }
            if (each.standsAside) {
                EXPECT_NEAR(seen.x, atRest.x, 0.01F) << "he is pushed toward the edge";
            }
            if (each.targetsAt > 0) {
                EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(farLeft).x, 0.02F, 0.002F) << "cut at the left";
                EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(farRight).x, 0.98F, 0.002F) << "cut at the right";
            }
            if (gun) {
                EXPECT_THAT(gunSeen(), IsNear(gunAtRest, 0.002F)) << "the gun grows toward the edge";
            }
            if (each.keepsTopLine) {
                for (const Vec3& point : topLine) {
                    EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(point).y, 1, 0.002F) << "more is seen above";
                }
            }
            if (each.aimsThroughTheMiddle) {
                for (const float distance : {10.0F, 80.0F}) {
                    const Vec3 seen = Camera::Main()->WorldToViewportPoint(aim.At(distance));
                    EXPECT_NEAR(seen.x, 0.5F, 0.001F) << distance;
                    EXPECT_NEAR(seen.y, 0.5F, 0.001F) << distance << ": the middle aims off the line";
                }
            }
        }
    }
}

TEST_F(MissionShapesTest, ATallScreenDressesTheSkyOverTheWarHawksMapWhereverTheAimTurns) {
    Ref<SoldierModeController> mission;
    LoadLevel([&](SceneObject& root) {
        BuildTutorialOverlay(root);
        mission = SoldierOf(SoldierType::WarHawk).soldierModeController(root.AddChild("Mission"));
        mission->ModeCam->object.SetActive(true);
    });
    Transform& view = mission->object.Find("CameraPivot")->transform;
    const Vec3 atRest = view.LocalEulerAngles();
    for (const Vec2Int& tall : {Vec2Int(540, 1170), Vec2Int(540, 1260)}) {
        Screen::SetSize(tall);
        // As far as the aim turns to either side, from a low look to the highest. With no map about, the sky just over
        // the horizon, which the map's hills would hide, counts as bare too.
        for (const float yaw : {-38.0F, -19.0F, 0.0F, 19.0F, 38.0F}) {
            for (const float pitch : {10.0F, 0.0F, -5.0F}) {
                SCOPED_TRACE(fmt::format("{}x{} turned {} and {} down", tall.x, tall.y, yaw, pitch));
                view.SetLocalEulerAngles(atRest + Vec3(pitch, yaw, 0));
                RunFrames();
                EXPECT_LE(BareSky(), 0.1F);
            }
        }
    }
}

TEST_F(MissionShapesTest, ATallScreenDressesTheSkyOverTheSoldierGateAsItsCameraSeesIt) {
    LoadLevel([](SceneObject& root) { AddGate(root, 0, 15)._transitionCam->object.SetActive(true); });
    for (const Vec2Int& tall : {Vec2Int(540, 1170), Vec2Int(540, 1260)}) {
        SCOPED_TRACE(fmt::format("{}x{}", tall.x, tall.y));
        Screen::SetSize(tall);
        RunFrames(2);
        EXPECT_LE(BareSky(), 0.1F);
    }
}

class MissionMapShapesTest : public StagedMissionTest {
protected:
    void TearDown() override { Screen::SetSize(Screen::DefaultSize); }
};

TEST_F(MissionMapShapesTest, WhatStandsByThePostKeepsItsPlaceBesideTheSoldierOnATallScreen) {
    struct Case {
        SoldierType type;
        /// In the mission's space, where a map puts its post's things.
        Vec3 boxAt;
    };
    for (const Case& each : {Case{SoldierType::Sniper, {6.4F, 24, -0.6F}}, Case{SoldierType::Tank, {15, 8, 5}}}) {
        SCOPED_TRACE(SoldierOf(each.type).name);
        Screen::SetSize({540, 960});
        const DataNode file = ParseData(fmt::format(R"(
            scenery = [{{ kind = "ammo_box", at = [{}, {}, {}], scale = 0.6, by_post = true }}]
            [[enemy]]
            at = [0, 0, 60])",
                                                    each.boxAt.x, each.boxAt.y, each.boxAt.z));
        Start(each.type, [place = ReadMapPlace(file), layout = ReadPatrols(file)](SceneObject& root) {
            BuildMapPlace(root, place);
            BuildPatrolMap(root, layout);
        });
        SceneObject* box = mission->SpawnedModMap->object.Find(ByPostName);
        ASSERT_NE(box, nullptr);
        const auto seen = [&] {
            return Camera::Main()->WorldToViewportPoint(box->Require<MeshRenderer>().WorldBounds().Center());
        };
        const auto soldierSeen = [&] {
            return Camera::Main()->WorldToViewportPoint(mission->_characterStartPosition->Position());
        };
        const Vec3 atRest = seen();
        const float apart = atRest.x - soldierSeen().x;
        for (const Vec2Int& tall : {Vec2Int(540, 1170), Vec2Int(540, 1260)}) {
            SCOPED_TRACE(fmt::format("{}x{}", tall.x, tall.y));
            Screen::SetSize(tall);
            RunFrames();
            EXPECT_NEAR(seen().x, atRest.x, 0.01F) << "pushed toward the edge";
            EXPECT_NEAR(seen().x - soldierSeen().x, apart, 0.01F) << "it parts from the soldier";
            EXPECT_LE(seen().y, atRest.y + 0.01F);
        }
    }
}

TEST_F(MissionMapShapesTest, ATallScreenDressesTheSkyOverTheSkyHuntersRoofWhereverTheHelicopterCircles) {
    Screen::SetSize({540, 960});
    // The mountain base, whose roof stands highest over the horizon, with the most sky round it.
    const DataNode file = LoadData("maps/sky_hunter_3");
    Start(SoldierType::SkyHunter, [place = ReadMapPlace(file), layout = ReadSkyHunterMap(file)](SceneObject& root) {
        BuildMapPlace(root, place);
        BuildSkyHunterMap(root, layout);
    });
    // Once it has climbed to the first floor, it is lifted to the roof, where the last fight and the win are seen.
    RunSeconds(5.5F);
    const Vec3 roof = mission->SpawnedModMap->object.Require<SkyHunterMap>()._floorRoots.back()->Position();
    Transform& helicopter = *mission->object.Require<SkyHunterModeController>()._helicopterRoot;
    helicopter.SetPosition({helicopter.Position().x, roof.y, helicopter.Position().z});
    for (const Vec2Int& tall : {Vec2Int(540, 1170), Vec2Int(540, 1260)}) {
        Screen::SetSize(tall);
        for (int step = 1; step <= 8; ++step) {
            SCOPED_TRACE(fmt::format("{}x{} turned {} round the tower", tall.x, tall.y, step * 45));
            helicopter.RotateAround(roof, Axis::Up, 45);
            RunFrames();
            EXPECT_LE(BareSky(), 0.1F);
        }
    }
}

} // namespace
} // namespace bw
