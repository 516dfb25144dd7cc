/*
 * Builds missions from templates and hands them to gates. Both loaders wait for the scene-loaded
 * event, except in test mode, where SoldierLoader fills its gates on creation. Each looks up the
 * soldier's template through MissionOf, poses the copy with InstantiateMission and passes it to
 * the gate with the weapon offer of its own object, so the soldier roster must be loaded before
 * either fills a gate.
 */
#include "soldier_modes/framework/gate/SoldierLoader.h"

#include "core/flow/SceneManagementEvents.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "soldier_modes/framework/gate/SoldierTransition.h"
#include "soldier_modes/framework/gate/SoldierTransitionWeaponOffer.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {
namespace {

constexpr Vec3 BonusMissionOffset{0, 0, 10};

const Template<SoldierModeController>& MissionOf(SoldierType type) {
    return DataTransferObject::Instance()->GetSoldierByType(type).soldierModeController;
}

} // namespace

SoldierModeController& InstantiateMission(const Template<SoldierModeController>& mission, Vec3 position,
                                          std::optional<Vec3> facing) {
    return Instantiate([&](SceneObject& root) -> SoldierModeController& {
        SoldierModeController& controller = mission(root);
        Transform& stage = root.transform;
        // Undoes the template's own turn, then applies the wanted one. A stage placed 10 units
        // ahead and looking ahead, given a facing to the right, ends 10 units to the right of
        // `position`, looking right.
        const Quat swing = facing ? LookRotation(*facing) * glm::conjugate(stage.Rotation()) : Quat();
        stage.SetPosition(position + swing * stage.Position());
        stage.SetRotation(swing * stage.Rotation());
        return controller;
    });
}

void SoldierLoader::OnCreate() {
    if (_testMode) {
        DataTransferObject::Instance()->LoadRoster();
        FillGates(_testSoldiers);
    }
}

void SoldierLoader::OnEnable() {
    Listen(SceneManagementEvents::OnSceneLoaded, &SoldierLoader::CreateSoldiers);
}

void SoldierLoader::CreateSoldiers() {
    // Test mode has filled the gates in OnCreate; a second pass would assign them again.
    if (!_testMode) {
        FillGates(SaveManager::Instance()->LoadSelectedSoldiers());
    }
}

void SoldierLoader::FillGates(const std::vector<SoldierType>& soldiers) {
    std::ranges::stable_sort(_soldierTransitions, {}, [](const auto& gate) { return gate->transform.Position().z; });
    for (std::size_t i = 0; i < std::min(soldiers.size(), _soldierTransitions.size()); ++i) {
        SoldierTransition& gate = *_soldierTransitions[i];
        // A soldier without a mission leaves this gate empty, and the next soldier still takes the
        // next gate.
        if (const auto& mission = MissionOf(soldiers[i])) {
            gate.SetSoldierController(InstantiateMission(mission, gate.transform.Position()),
                                      object.Require<SoldierTransitionWeaponOffer>(), true);
        }
    }
}

void SingleSoldierLoader::OnEnable() {
    Listen(SceneManagementEvents::OnSceneLoaded, &SingleSoldierLoader::CreateSoldiers);
}

void SingleSoldierLoader::CreateSoldiers() {
    if (const auto& mission = MissionOf(_soldierToLoad)) {
        const Vec3 position = _soldierTransition->transform.Position() + BonusMissionOffset;
        _soldierTransition->SetSoldierController(InstantiateMission(mission, position, Axis::Right),
                                                 object.Require<SoldierTransitionWeaponOffer>(), false);
    }
}

} // namespace bw
