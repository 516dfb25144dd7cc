#pragma once

#include "core/soldiers/SoldierStat.h"
#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class ModCoreCanvasController;
class ModMap;
class SoldierModData;
class VirtualCamera;

/// The root of a mission. It is made when the level loads, places the soldier and loads its map, which stays hidden
/// until the gate leads it through the stages below; then it reports the outcome. A map that cannot be loaded is
/// logged, and the mission fails when it starts.
class SoldierModeController : public Component {
public:
    /// The seconds that the outcome stays in view before the gate returns to the run.
    static constexpr float LevelEndDelay = 0.5F;

    Ref<SoldierModData> _soldierModData;
    bw::SoldierType SoldierType = bw::SoldierType::Sniper;
    /// Its object is off until the gate switches it on.
    Ref<VirtualCamera> ModeCam;
    Ref<ModCoreCanvasController> _modCoreCanvasController;
    Ref<Transform> _characterStartPosition;
    /// Plays by itself, without a gate.
    bool _enableTestOptions = false;
    /// Only for the test log.
    int _soldierLevel = 1;

    // The stages, which the gate raises in this order.
    /// The bullets have jumped. The map is shown, so its components are created now.
    Event<> OnBeforeModeStart;
    Event<> OnBeforeCameraTransition;
    /// Play begins. The stats are loaded after the handlers that subscribed before this component started.
    Event<> OnModeStart;
    /// The camera is back at the gate, after a failed mission too. The map is hidden.
    Event<> OnAfterObjectiveAccomplished;

    // Each is raised at most once, but one mission may raise both.
    /// Carries the share of health that is left.
    Event<float> OnObjectiveAccomplished;
    /// Carries 0.
    Event<float> OnObjectiveFailed;

    /// Always the soldier's level 1 stats; set when the mission starts.
    SoldierStat CurrentLevelStat;
    Ref<ModMap> SpawnedModMap;

    bool IsLoadingMap() const { return _isLoadingMap; }
    /// From `OnModeStart` until the first outcome.
    bool IsPlaying() const { return _hasStarted && !_isDead && !_isAccomplished; }

    /// Subscribes to both outcomes.
    template <class Owner, class Handler>
    void SubscribeToOutcome(Owner* owner, Handler handler) {
        OnObjectiveAccomplished.Subscribe(owner, handler);
        OnObjectiveFailed.Subscribe(owner, handler);
    }

    void TEST_IncreaseMapIndex();
    void TEST_PrintMapIndex() const;

protected:
    // An override of any of these three calls the one here.
    void OnEnable() override;
    void OnStart() override;
    /// Follows the equipped weapon. A mission adds loading its data from `CurrentLevelStat`.
    virtual void ApplyModeSoldierStats();

    /// `SpawnedModMap` is there, hidden, and none of its hooks has run. Showing and hiding it is already seen to.
    virtual void OnMapInstantiated() {}
    /// The dressed soldier stands on `_characterStartPosition`, facing the same way.
    virtual void SetCharacterProperties(Transform& characterTransform) = 0;

private:
    void SetCharacterPosition();
    void SpawnMap();
    void InstantiateMap(const Template<>& mapTemplate);
    void HandleModeStart();
    void HandleModeSuccess();
    Routine PlayWithoutGate();
    void BeginPlay();
    void GetSoldierStats();
    void UpdateWeapon();
    void SetLightningSettings();
    void Accomplish();
    void CheckDeathCondition(float health);
    void TaskOnGameWin();

    bool _isLoadingMap = true;
    bool _hasStarted = false;
    bool _isDead = false;
    bool _isAccomplished = false;
};

} // namespace bw
