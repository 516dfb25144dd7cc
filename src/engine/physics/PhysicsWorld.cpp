/*
 * Routes the frame's phases to body simulation, trigger contacts and pose smoothing, ignoring the
 * rest; starts are settled before the trigger pass, which measures each collider's travel from
 * them.
 */
#include "engine/physics/PhysicsWorld.h"

namespace bw {

void PhysicsWorld::Tick(Phase phase) {
    switch (phase) {
    case Phase::BeginStep:
        dynamics.BeginStep();
        colliders.SettleStarts();
        break;
    case Phase::Simulate:
        dynamics.Simulate(Time::Delta());
        break;
    case Phase::Contacts:
        colliders.SettleStarts();
        _triggers.Run();
        break;
    case Phase::Smooth:
        dynamics.Smooth(Time::FixedFraction());
        break;
    case Phase::Effects:
        colliders.SettleStarts();
        break;
    default:
        break;
    }
}

} // namespace bw
