/*
 * Fills the test scene's gates with missions. Creation sorts the gates by z; then either the test
 * soldiers are placed at once, or the scene-loaded event starts a routine that places the saved
 * selection in turn. Both ways go through Place, but only the routine subscribes to the win, which
 * leads to the reload.
 */
#include "devtools/test_scene/GodModSoldierLoader.h"

#include "core/flow/SceneManagementEvents.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "devtools/test_scene/GodMod.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/gate/SoldierLoader.h"
#include "soldier_modes/framework/gate/SoldierTransition.h"
#include "soldier_modes/framework/gate/SoldierTransitionWeaponOffer.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {
namespace {

constexpr float SecondsBeforePlacing = 0.7F;
constexpr float SecondsAfterPlacing = 1;
constexpr float ReloadDelay = 2;

} // namespace

void GodModSoldierLoader::OnCreate() {
    // Soldiers are matched to gates by index, so this order decides who stands where.
    std::ranges::stable_sort(_soldierTransitions, {}, [](const auto& gate) { return gate->transform.Position().z; });
    if (_testMode) {
        DataTransferObject::Instance()->LoadRoster();
        // Stops at the shorter list: 2 soldiers and 3 gates leave the third gate without a mission
        // from here.
        for (std::size_t i = 0; i < std::min(_testSoldiers.size(), _soldierTransitions.size()); ++i) {
            Place(_testSoldiers[i], *_soldierTransitions[i]);
        }
    }
}

void GodModSoldierLoader::OnEnable() {
    Listen(SceneManagementEvents::OnSceneLoaded, &GodModSoldierLoader::CreateSoldiers);
}

const Template<SoldierModeController>& GodModSoldierLoader::SoldierTypeToController(SoldierType soldierType) const {
    const auto found = std::ranges::find(_soldierControllers, soldierType, &MissionTemplate::soldierType);
    // `at` throws when there are no templates, where plain indexing would read past the end.
    return (found == _soldierControllers.end() ? _soldierControllers.at(0) : *found).build;
}

void GodModSoldierLoader::CreateSoldiers() {
    if (!_testMode) {
        StartRoutine(PlaceInTurn(SaveManager::Instance()->LoadSelectedSoldiers()));
    }
}

// Takes `types` by value, as the routine runs on after the caller's temporary list is gone.
Routine GodModSoldierLoader::PlaceInTurn(std::vector<SoldierType> types) {
    for (std::size_t i = 0; i < _soldierTransitions.size() && !types.empty(); ++i) {
        co_await Seconds(SecondsBeforePlacing);
        // The index stops at the last soldier: 2 types and 4 gates give types 0, 1, 1 and 1.
        SoldierModeController& mission = Place(types[std::min(i, types.size() - 1)], *_soldierTransitions[i]);
        _soldierType = mission.SoldierType;
        mission.OnObjectiveAccomplished.Subscribe(this, &GodModSoldierLoader::LoadScene);
        co_await Seconds(SecondsAfterPlacing);
    }
}

SoldierModeController& GodModSoldierLoader::Place(SoldierType type, SoldierTransition& gate) {
    SoldierModeController& mission = InstantiateMission(SoldierTypeToController(type), gate.transform.Position());
    gate.SetSoldierController(mission, object.Require<SoldierTransitionWeaponOffer>(), true);
    return mission;
}

void GodModSoldierLoader::LoadScene() {
    DelayedCall(this, ReloadDelay, [this] {
        // Comes before the load, so that the reloaded scene finds the index already raised.
        SaveManager::Instance()->IncreaseSoldierModMapIndex(_soldierType);
        Use<Scenes>().Load(TestSceneIndex);
    });
}

} // namespace bw
