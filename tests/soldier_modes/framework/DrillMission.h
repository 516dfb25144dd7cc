/*
 * Provides a minimal aiming mission that runs on the real mission framework, for fixtures that
 * test the framework itself. Constructing the fixture registers the mission's builder and a
 * template for each map address, so this must precede the start of a mission. Each map holds two
 * passive enemies whose deaths are passed on as disabled controllers, and the static helpers read
 * or change the running mission.
 */
#pragma once

#include "content/art/figure/Figure.h"
#include "content/core/RosterArt.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MissionFrame.h"
#include "content/soldier_modes/framework/MissionHud.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "soldier_modes/framework/aiming/AimingModeController.h"
#include "soldier_modes/framework/mission/EnemyInitializer.h"
#include "soldier_modes/framework/tutorial/ArrowTutorial.h"
#include "support/GameTest.h"

namespace bw {

/// A controller that only drags and counts bullets.
class DrillController final : public AimingController {
public:
    using AimingController::ReduceMagazine;

private:
    // Doesn't fire: the magazine shrinks only when a test calls ReduceMagazine, made public above.
    void Update() override {
        if (_isModeActive) {
            DragView();
            RotateVCamSmooth();
        }
    }
};

class DrillEnemy final : public EnemyController {
    void OnCreate() override {
        // Needs an EnemyHealth on the same object, so the figure has to be built before this is
        // added.
        object.Require<EnemyHealth>().OnEnemyDie.Subscribe(this, [this] { OnControllerDisabled(*this); });
    }
};

class DrillMap final : public AimingMap {
    void OnCreate() override { SetupEnemies(PlacedEnemies()); }
};

/// A fixture in which the Sniper's mission is a drill against two enemies that do nothing. Each map is named after its
/// address.
class DrillTest : public GameTest {
protected:
    // Changing this also means changing BuildDrill, which adds the Sniper's own data.
    static constexpr SoldierType Type = SoldierType::Sniper;

    DrillTest() {
        RegisterMission(Type, BuildDrill, {});
        for (const std::string& address : Use<SoldiersHolder>().MapAddresses(Type)) {
            // The address is captured by value because the template is kept and run after the loop
            // has ended.
            Use<Scenes>().RegisterTemplate(address, [address](SceneObject& root) { BuildMap(root, address); });
        }
    }

    // Valid only once a mission is in the scene, as the result is dereferenced directly; the
    // helpers below depend on it too.
    static SoldierModeController& Mission() { return *FindFirst<SoldierModeController>(); }
    static SniperModData& Data() { return Mission().object.Require<SniperModData>(); }
    // Sets health directly, without a hit: a share of 0.25 of a maximum of 100 gives 25.
    static void SetHealthShare(float share) { Data().InGameHealth.Set(share * Data().MaxHealth.Get()); }

    // Reaches only enemies beneath the mission's object, so the map must have been spawned there
    // first.
    static void KillAll() {
        for (EnemyHealth* enemy : Mission().object.GetAllInChildren<EnemyHealth>()) {
            enemy->Execute();
        }
    }

    /// Whether a text that is not hidden reads so.
    static bool Shows(std::string_view words) {
        // The whole text has to match; a label that merely contains the words doesn't count.
        return std::ranges::any_of(FindAll<Text>(), [words](const Text* text) { return text->GetText() == words; });
    }

private:
    static SoldierModeController& BuildDrill(SceneObject& root) {
        auto& mission = root.Add<AimingModeController>();
        const MissionFrame frame = AddMissionFrame(mission, root.Add<SniperModData>(), {.pitch = 0});
        AddAimControls(frame, root.Add<DrillController>());
        root.Add<ArrowTutorial>()._arrowPrefab = BuildTutorialArrow;
        // Moved and turned, so that the mission's space differs from the world's: a place given in
        // one can't be used as it stands in the other.
        root.transform.SetLocalPosition({-500, 0, 0});
        root.transform.SetLocalEulerAngles({0, -90, 0});
        return mission;
    }

    static void BuildMap(SceneObject& root, const std::string& name) {
        auto& map = root.Add<DrillMap>();
        // Lets a test tell from the running map which address was loaded.
        map.ChapterName = name;
        for (const float x : {-5.0F, 5.0F}) {
            SceneObject& enemy = BuildEnemy(root.AddChild("Enemy", {x, 0, 40})).rig.object;
            // The right side of an assignment is evaluated first, so the DrillEnemy is added
            // before the EnemyInitializer that refers to it.
            enemy.Add<EnemyInitializer>().EnemyController = enemy.Add<DrillEnemy>();
        }
        // Has to follow the loop, since the enemies don't exist before it.
        map.GetEnemies();
    }
};

} // namespace bw
