/*
 * Joins a mission, its data and the HUD, which do not know each other here. The mission's start
 * and outcome switch the canvas root, while changes of the data go straight to the core
 * controller, whether or not the canvas is visible.
 */
#pragma once

#include "soldier_modes/framework/hud/ModCoreCanvasController.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {

/// On a mission's root: shows the HUD while the mission is played, and has it follow a SniperModData.
class SniperCanvasController final : public Component {
public:
    Ref<ModCoreCanvasController> _coreCanvasController;
    Ref<SniperModData> _sniperModData;
    Ref<SceneObject> _canvasRoot;

    void ActivateCanvas() { _canvasRoot->SetActive(true); }
    void DeActivateCanvas() { _canvasRoot->SetActive(false); }

private:
    void OnCreate() override {
        // The mission controller has to be on this same object.
        auto& mission = object.Require<SoldierModeController>();
        mission.OnModeStart.Subscribe(this, &SniperCanvasController::ActivateCanvas);
        mission.SubscribeToOutcome(this, &SniperCanvasController::DeActivateCanvas);
    }
    void OnEnable() override {
        // The first magazine value that arrives here fixes the HUD's magazine view, and the first
        // health value its full bar.
        Listen(_sniperModData->InGameMagazine.OnValueChanged,
               [this](int count) { _coreCanvasController->UpdateBulletCount(count); });
        Listen(_sniperModData->InGameHealth.OnValueChanged,
               [this](float health) { _coreCanvasController->UpdateHealth(health); });
        Listen(_sniperModData->OnReloading, [this](float seconds) { _coreCanvasController->StartReloading(seconds); });
    }
};

} // namespace bw
