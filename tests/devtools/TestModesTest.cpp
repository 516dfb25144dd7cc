/*
 * Checks how soldiers are handed out to the gates of a level and how missions run without a gate.
 * Tests build a small level through LoadLevelSceneAround, setting loader or mission fields inside
 * the template, before the first frame runs. AddGates stores the gates by position in the fixture,
 * and Missions reads from there which soldier each one got.
 */
#include "content/LevelScene.h"
#include "content/devtools/TestScene.h"
#include "content/soldier_modes/framework/GateOffers.h"
#include "content/soldier_modes/framework/SoldierGate.h"
#include "devtools/test_scene/GodModSoldierLoader.h"
#include "devtools/test_scene/TestDataTransferObject.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "soldier_modes/framework/gate/SoldierLoader.h"
#include "soldier_modes/framework/gate/SoldierTransition.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "support/GameTest.h"

namespace bw {
namespace {

using enum SoldierType;
using testing::ElementsAre;

class TestModesTest : public GameTest {
protected:
    void LoadLevelSceneAround(const Template<>& content) {
        constexpr int Index = 50;
        // The content is copied into the lambda because the registered scene outlives this call.
        // The same index is registered again for every level.
        Use<Scenes>().Register(Index, "Test", [content](SceneObject& root) { BuildLevelSceneAround(root, content); });
        Use<Scenes>().Load(Index);
        // Carries out the load now, so a test can inspect the level as soon as this returns.
        Use<Scenes>().LoadPending();
    }

    /// Returns them out of order, and keeps them by rising z.
    std::vector<Ref<SoldierTransition>> AddGates(SceneObject& level) {
        gates = {AddGate(level, 100, 15), AddGate(level, 400, 15), AddGate(level, 700, 15)};
        // The shuffled order makes a loader that fills gates in list order fail, since the first
        // soldier would land at 700.
        return {gates[2], gates[0], gates[1]};
    }

    std::vector<std::string_view> Missions() const {
        std::vector<std::string_view> names;
        for (const auto& gate : gates) {
            names.push_back(gate->Mission() ? ToString(gate->Mission()->SoldierType) : "none");
        }
        return names;
    }

    std::vector<Ref<SoldierTransition>> gates;
};

TEST_F(TestModesTest, GatesAreFilledInTurnWithTheLastSoldierRepeatedAndTheFirstTemplateForAMissingOne) {
    Save().SaveSelectedSoldiers({Commando, Tank});
    LoadLevelSceneAround([this](SceneObject& level) {
        auto& loader = BuildGodModSoldierLoader(level);
        loader._soldierTransitions = AddGates(level);
        // With the Commando's template gone, his gate falls back to the first one left, which is
        // why Sniper is expected though he was not selected.
        std::erase_if(loader._soldierControllers, [](const auto& each) { return each.soldierType == Commando; });
    });
    RunSeconds(0.6F);
    EXPECT_THAT(Missions(), ElementsAre("none", "none", "none"));
    RunSeconds(1.7F);
    EXPECT_THAT(Missions(), ElementsAre("Sniper", "none", "none"));
    RunSeconds(2);
    // Two soldiers for three gates: the last one, Tank, fills the third gate too.
    EXPECT_THAT(Missions(), ElementsAre("Sniper", "Tank", "Tank"));
}

TEST_F(TestModesTest, EitherLoaderInTestModePlacesItsOwnSoldiersAtOnce) {
    // The parameter is generic so that the same set-up serves both loader types.
    const auto configure = [this](auto& loader) {
        loader._soldierTransitions = AddGates(loader.object);
        loader._testMode = true;
        loader._testSoldiers = {Tank, Sniper};
    };
    const Template<> levels[] = {[&](SceneObject& level) { configure(BuildGodModSoldierLoader(level)); },
                                 [&](SceneObject& level) {
                                     BuildWeaponOffer(level);
                                     configure(level.Add<SoldierLoader>());
                                 }};
    for (const Template<>& level : levels) {
        // A saved choice that differs from the test soldiers shows that test mode ignores the
        // save.
        Save().SaveSelectedSoldiers({Commando});
        LoadLevelSceneAround(level);
        // Checked before any time passes. Unlike in the normal mode, the last soldier is not
        // repeated, so the third gate stays empty.
        EXPECT_THAT(Missions(), ElementsAre("Tank", "Sniper", "none"));
        RunSeconds(1);
        EXPECT_THAT(Missions(), ElementsAre("Tank", "Sniper", "none"));
        // Placing the mission has already spawned its map.
        EXPECT_TRUE(gates[0]->Mission()->SpawnedModMap);
    }
}

TEST_F(TestModesTest, EveryMissionPlaysWithoutAGateUnderItsTestOptions) {
    for (const SoldierType type : AllSoldierTypes) {
        SCOPED_TRACE(ToString(type));
        Ref<SoldierModeController> mission;
        LoadLevelSceneAround([&](SceneObject& level) {
            mission = SoldierOf(type).soldierModeController(level.AddChild("Mission"));
            // Set while the level is being built, so the mission finds the option on its first
            // frame.
            mission->_enableTestOptions = true;
        });
        RunSeconds(1.5F);
        EXPECT_TRUE(mission->IsPlaying());
        EXPECT_TRUE(mission->ModeCam->IsActiveAndEnabled());
        EXPECT_FALSE(mission->SpawnedModMap->AliveEnemies().empty());
        // The errors are taken out on each round, so one soldier's errors are not counted against
        // the next.
        EXPECT_THAT(std::exchange(log.errors, {}), testing::IsEmpty());
    }
}

TEST_F(TestModesTest, TheTestRegistryKeepsItsOrderAndTakesLevelOneForZero) {
    auto& registry = NewObject().Add<TestDataTransferObject>();
    registry.soldiers = {&SoldierOf(Tank), &SoldierOf(Sniper)};
    SoldierOf(Tank).SetUnlockAt(7);
    SoldierOf(Sniper).SetUnlockAt(0);
    EXPECT_THAT(registry.GetSoldiersUnlockLevel(), ElementsAre(7, 0));
    // The Sniper's unlock level of 0 is found under 1, while the list above still reports the
    // stored 0.
    EXPECT_EQ(registry.GetSoldierByUnlockAt(1).soldierType, Sniper);
    EXPECT_THROW(registry.GetSoldierByUnlockAt(2), GameError);
    // The Commando exists in the game but not in this registry, and asking for him throws instead
    // of returning nothing.
    EXPECT_THROW(registry.GetSoldierByType(Commando), GameError);
}

} // namespace
} // namespace bw
