/*
 * Builds a small level whose track runs into the level end, sets the formation moving and gives
 * tests short ways to steer and inspect the gun. A test calls Load, or StartDriving to go on until
 * the gun moves by itself. The accessors at the bottom go through levelEnd, which Load fills while
 * it builds the scene, so they must not be used earlier.
 */
#pragma once

#include "content/run/Formation.h"
#include "content/run/Surroundings.h"
#include "content/run/level_end/LevelEnd.h"
#include "content/run/level_end/LevelEndCourse.h"
#include "content/run/level_end/LevelEndLayout.h"
#include "core/data/GameBalance.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/storage/DataNode.h"
#include "engine/ui/Button.h"
#include "run/formation/SnakeController.h"
#include "run/formation/SnakeIsolater.h"
#include "run/level_end/LevelEndCanvasController.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/gun/LevelEndMovement.h"
#include "run/level_end/gun/LevelEndShooter.h"
#include "support/GameTest.h"

namespace bw {

/// A short track that leads straight to the real level end, under round numbers: a weapon every 10 years from 1500,
/// a year for every 2 bullets, and a gun that fires twice a second.
class LevelEndTest : public GameTest {
protected:
    static constexpr float FinishZ = 30;

    LevelEndTest() {
        balance.StartYear = 1500;
        balance.YearsBetweenWeapons = 10;
        balance.YearPerBullet = 0.5F;
        balance.WeaponProperties = {
            .StartFireRate = 200, .ProjectileSpeed = 60, .StartRange = 55, .BurningBulletDamageMultiplier = 1.5F};
    }

    /// `layout` is the text of a layout file.
    void Load(int bullets = 10, std::string_view layout = "") {
        LoadLevel([&](SceneObject& root) {
            BuildFormation(root);
            AddTrack(root, -20, FinishZ);
            root.AddChild("Preset").Add<SnakeIsolater>().startCount = bullets;
            levelEnd = BuildLevelEnd(root, FinishZ, SceneryTheme::Meadow);
            // The lambda owns the parsed layout, because it is stored as a prefab and can be
            // called after this scope has ended. Screen() is likewise looked up at the call,
            // through levelEnd.
            const auto course = [this, data = LevelEndLayout(ParseData(layout))](SceneObject& at) -> LevelEndPrefab& {
                return BuildLevelEndCourse(at, data, Screen());
            };
            levelEnd->_levelEndPrefabs = {course};
        });
        publisher.CloseCard();
        SnakeController::Instance()->EnableMovement();
    }

    void StartDriving(int bullets = 10, std::string_view layout = "") {
        Load(bullets, layout);
        RunUntil([this] { return Gun().IsMoving(); });
    }

    // The condition is checked before the first frame, so one that already holds costs no time.
    // After 2400 frames the assertion fails, which leaves this function but not the test that
    // called it.
    void RunUntil(const std::function<bool()>& isDone) {
        for (int frames = 0; !isDone(); ++frames) {
            ASSERT_LT(frames, 60 * 40) << "it never happened";
            RunFrames();
        }
    }

    /// Puts the driving gun there, measured from the finish line.
    void Place(float x, float z) {
        // The gun and its forward transform are separate objects here and have to land on the same
        // x and z; each keeps its own height.
        for (Transform* moved : {&Gun().transform, Gun()._forwardTransform.Get()}) {
            moved->SetPosition({x, moved->Position().y, FinishZ + z});
        }
        Gun().object.Require<Collider>().NotifyTeleported();
    }
    // Compares the gun's local z, while Place sets a world z with FinishZ added.
    void DriveTo(float z) {
        RunUntil([this, z] { return Gun().transform.LocalPosition().z > z; });
    }

    // The record is edited as a copy, so nothing changes in the save until it is written back.
    static void EditRecord(const std::function<void(LevelEndData&)>& edit) {
        LevelEndData record = Save().LevelEndData();
        edit(record);
        Save().SetNewLevelEndData(record, true);
    }

    LevelEndMovement& Gun() const { return *levelEnd->_levelEndMovement; }
    LevelEndShooter& Shooter() const { return *levelEnd->_levelEndShooter; }
    const LevelEndWeaponProperties& Properties() const { return Shooter().CurrentWeaponProperties; }
    LevelEndCanvasController& Screen() const { return levelEnd->object.Require<LevelEndCanvasController>(); }

    GameBalance& balance = Use<GameBalance>();
    Ref<LevelEndController> levelEnd;
};

} // namespace bw
