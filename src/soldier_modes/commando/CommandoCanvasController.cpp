/*
 * Connects the commando mission's events to the HUD. The base class finds the controller on
 * creation, and the later steps rely on it. The panel follows the mission's start and outcome,
 * while health, bullet count and reloads are passed on to the core canvas.
 */
#include "soldier_modes/commando/CommandoCanvasController.h"

#include "soldier_modes/commando/CommandoModeController.h"
#include "soldier_modes/framework/hud/ModCoreCanvasController.h"
#include "soldier_modes/framework/mission/SoldierModData.h"

namespace bw {

void CommandoModeObject::OnCreate() {
    commandoModeController = object.GetInParent<CommandoModeController>();
}

void CommandoCanvasController::OnCreate() {
    // Must come first: it sets commandoModeController, which the next lines use.
    CommandoModeObject::OnCreate();
    commandoModeController->OnModeStart.Subscribe(this, [this] { _panel->SetActive(true); });
    commandoModeController->SubscribeToOutcome(this, [this] { _panel->SetActive(false); });
}

void CommandoCanvasController::OnEnable() {
    Listen(commandoModeController->_soldierModData->InGameHealth.OnValueChanged,
           [this](float health) { _coreCanvasController->UpdateHealth(health); });
}

void CommandoCanvasController::OnStart() {
    CommandoModeController::ModeEvents& events = commandoModeController->events;
    events.OnBulletCountChange.Subscribe(_coreCanvasController.Get(), &ModCoreCanvasController::UpdateBulletCount);
    events.OnReloading.Subscribe(_coreCanvasController.Get(), &ModCoreCanvasController::StartReloading);
}

} // namespace bw
