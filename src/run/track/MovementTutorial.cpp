/*
 * Waits for a delay, then slows the formation and shows the hint; the next press restores the
 * speed and ends the tutorial.
 */
#include "run/track/MovementTutorial.h"

#include "core/util/ExtensionMethods.h"
#include "engine/platform/Pointer.h"
#include "run/formation/SnakeController.h"

namespace bw {
namespace {

constexpr int CrawlSpeed = 3;

} // namespace

void MovementTutorial::OnStart() {
    ExtensionMethods::Delay(
        *this, [this] { Show(); }, delayBeforeShow);
}

void MovementTutorial::Show() {
    isStarted = true;
    panel->SetActive(true);
    SnakeController::Instance()->ChangeSpeed(CrawlSpeed, false);
}

void MovementTutorial::Update() {
    // Presses made before the hint appears do not count, so an early touch cannot skip it.
    if (isStarted && Use<Pointer>().WasPressed()) {
        SnakeController::Instance()->ResetSpeed(true);
        // Hides the panel with its parent and stops Update, so the speed is reset only once.
        object.SetActive(false);
    }
}

} // namespace bw
