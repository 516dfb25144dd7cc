/*
 * Ends the run when the gun crosses the line: the event silences the shooters, then steering and
 * input stop.
 */
#include "run/level_end/layout/ChestArriveLine.h"

#include "core/flow/GameEvents.h"
#include "core/input/WorldInputHandler.h"
#include "engine/physics/Collider.h"
#include "run/level_end/gun/LevelEndMovement.h"

namespace bw {

void ChestArriveLine::OnTriggerEnter(Collider& other) {
    auto* gun = other.object.Get<LevelEndMovement>();
    // The gun is tested first, so a bullet crossing the line does not use up the one trigger.
    if (!gun || std::exchange(_isTriggered, true)) {
        return;
    }
    GameEvents::OnArriveChest();
    gun->DisableMovement();
    WorldInputHandler::Instance()->TerminateInput();
}

} // namespace bw
