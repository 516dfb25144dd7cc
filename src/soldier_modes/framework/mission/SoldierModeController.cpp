/*
 * Runs one mission from placing the soldier to reporting the outcome. OnStart places the character
 * and requests the map; once the map arrives, its handlers are hooked to the stage events, which
 * show it, load the stats and hide it again. Failure comes from the health property's change event
 * and success from the map's objective event, so neither needs polling. The saved map count, which
 * picks the map, rises on a game win only if the objective was accomplished.
 */
#include "soldier_modes/framework/mission/SoldierModeController.h"

#include "core/environment/LightningController.h"
#include "core/environment/WaterController.h"
#include "core/equipment/SingleSoldierInventoryCreator.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "core/soldiers/SoldierMapTransferObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModData.h"

namespace bw {
namespace {

constexpr float TestStageSeconds = 0.2F;

} // namespace

void SoldierModeController::OnEnable() {
    Listen(GameManager::OnGameWin, &SoldierModeController::TaskOnGameWin);
    Listen(GameEvents::OnBonusLevelSuccess, &SoldierModeController::TaskOnGameWin);
    // Every write to the health is checked here, so code that deals damage need not report a death
    // itself.
    Listen(_soldierModData->InGameHealth.OnValueChanged, &SoldierModeController::CheckDeathCondition);
}

void SoldierModeController::OnStart() {
    // Subscribed in OnStart and not earlier, so handlers that other components add in their
    // OnCreate come before the stats are loaded.
    OnModeStart.Subscribe(this, &SoldierModeController::BeginPlay);
    SetCharacterPosition();
    if (_enableTestOptions) {
        // The routine spawns the map and raises the stages itself, so the return keeps the map
        // from being loaded twice.
        StartRoutine(PlayWithoutGate());
        return;
    }
    OnBeforeCameraTransition.Subscribe(this, &SoldierModeController::SetLightningSettings);
    SpawnMap();
}

Routine SoldierModeController::PlayWithoutGate() {
    co_await Seconds(TestStageSeconds);
    SpawnMap();
    // The map has to arrive within this wait. If it has not, BeginPlay finds no map and fails the
    // mission.
    co_await Seconds(TestStageSeconds);
    OnBeforeModeStart();
    OnModeStart();
    ModeCam->object.SetActive(true);
}

void SoldierModeController::SetCharacterPosition() {
    Transform& character = SingleSoldierInventoryCreator::Instance()->GetCharacter(SoldierType);
    character.SetParent(_characterStartPosition, false);
    // These values are relative to the parent, so they are reset after the character has been
    // attached to the start position.
    character.SetLocalPosition({});
    character.SetLocalRotation({});
    character.SetLocalScale(1);
    character.object.SetActive(true);
    character.object.Require<Animator>().SetTrigger("ingame");
    SetCharacterProperties(character);
}

void SoldierModeController::SpawnMap() {
    const auto& addresses = SoldierMapTransferObject::Instance()->GetModMapAddresses(SoldierType);
    const auto won = static_cast<std::size_t>(SaveManager::Instance()->GetSoldierModMapCount(SoldierType));
    // The maps repeat in a cycle: with 3 addresses, 4 wins give 4 % 3 = 1, the second map. The
    // list must not be empty, as the remainder by 0 is undefined.
    const std::string& address = addresses.at(won % addresses.size());
    // The address is captured by copy, because the callback can outlast this function's locals.
    Use<Scenes>().LoadTemplateAsync(*this, address, [this, address](const Template<>& mapTemplate) {
        // Cleared on failure too, so that nothing waits forever on IsLoadingMap().
        _isLoadingMap = false;
        if (mapTemplate) {
            InstantiateMap(mapTemplate);
        } else {
            Log::Error("The mission map \"{}\" could not be loaded", address);
        }
    });
}

void SoldierModeController::InstantiateMap(const Template<>& mapTemplate) {
    const auto hidden = [&mapTemplate](SceneObject& root) {
        // Switched off before the template fills it, so the map's components are not created until
        // the map is shown.
        root.SetActive(false);
        mapTemplate(root);
    };
    SpawnedModMap = Instantiate(hidden, &transform).Require<ModMap>();
    SpawnedModMap->SetMapProperties(*_modCoreCanvasController, SoldierType);
    SpawnedModMap->OnObjectiveComplete.Subscribe(this, &SoldierModeController::Accomplish);
    // Subscribed only once the map exists, so HandleModeStart and HandleModeSuccess can use
    // SpawnedModMap without a null check.
    OnBeforeModeStart.Subscribe(this, &SoldierModeController::HandleModeStart);
    OnBeforeCameraTransition.Subscribe(this, [] { WaterController::Instance()->CloseLeftWater(); });
    OnAfterObjectiveAccomplished.Subscribe(this, &SoldierModeController::HandleModeSuccess);
    OnMapInstantiated();
    SpawnedModMap->object.SetActive(_enableTestOptions);
}

void SoldierModeController::HandleModeStart() {
    SpawnedModMap->object.SetActive(true);
}

void SoldierModeController::HandleModeSuccess() {
    SpawnedModMap->object.SetActive(false);
    WaterController::Instance()->OpenLeftWater();
}

void SoldierModeController::BeginPlay() {
    _hasStarted = true;
    // The stats must be read first, because overrides of ApplyModeSoldierStats load their data
    // from CurrentLevelStat.
    GetSoldierStats();
    ApplyModeSoldierStats();
    // No map means nothing could ever complete the objective. Passing 0 takes the same path as a
    // death and leaves the health value alone.
    if (!SpawnedModMap) {
        // Not from here: the handlers that have yet to hear the start would switch the controls on again.
        DelayedCall(this, 0, [this] { CheckDeathCondition(0); });
    }
}

void SoldierModeController::GetSoldierStats() {
    CurrentLevelStat = DataTransferObject::Instance()->GetSoldierByType(SoldierType).soldierStats.at(0);
    if (_enableTestOptions) {
        Log::Info("Level:({0}) Health:({1}) Damage:({2}) Magazine:({3}) ReloadSpeed:({4})", _soldierLevel,
                  CurrentLevelStat.health, CurrentLevelStat.damage, CurrentLevelStat.magazineSize,
                  CurrentLevelStat.reloadSpeed);
    }
}

void SoldierModeController::ApplyModeSoldierStats() {
    // The event tells only of later changes, so the weapon already equipped is fetched directly.
    UpdateWeapon();
    SingleSoldierInventoryCreator::Instance()
        ->GetSoldierInventoryByType(SoldierType)
        .OnEquippedItemChanged.Subscribe(this, &SoldierModeController::UpdateWeapon);
}

void SoldierModeController::UpdateWeapon() {
    _soldierModData->EquippedWeapon =
        SingleSoldierInventoryCreator::Instance()->GetSoldierInventoryByType(SoldierType).GetEquippedWeapon();
}

void SoldierModeController::SetLightningSettings() {
    // This handler is subscribed before the map is requested, so it also runs when the load has
    // failed.
    if (SpawnedModMap && SpawnedModMap->UseCustomLightSettings) {
        LightningController::Instance()->ChangeLightningSettings(SpawnedModMap->CustomLightningSettings);
    }
}

void SoldierModeController::Accomplish() {
    // Set before the event is raised, so its handlers already see IsPlaying() false.
    _isAccomplished = true;
    OnObjectiveAccomplished(_soldierModData->RemainingHealthRatio());
}

void SoldierModeController::CheckDeathCondition(float health) {
    // The exchange tests and sets the flag in one step, so only the first write at or below 0
    // raises the failure: going from 5 to -5 does, going on to -15 does not. An accomplished
    // objective does not prevent it.
    if (health <= 0 && !std::exchange(_isDead, true)) {
        OnObjectiveFailed(0);
    }
}

void SoldierModeController::TaskOnGameWin() {
    // Without the objective the count stays, and the same map is offered again.
    if (_isAccomplished) {
        SaveManager::Instance()->IncreaseSoldierModMapIndex(SoldierType);
    }
}

void SoldierModeController::TEST_IncreaseMapIndex() {
    SaveManager::Instance()->IncreaseSoldierModMapIndex(SoldierType);
    Log::Info("Map Index Increased: {}", SaveManager::Instance()->GetSoldierModMapCount(SoldierType));
}

void SoldierModeController::TEST_PrintMapIndex() const {
    Log::Info("{}", SaveManager::Instance()->GetSoldierModMapCount(SoldierType));
}

} // namespace bw
