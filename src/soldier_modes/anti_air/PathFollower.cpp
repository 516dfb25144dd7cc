/*
 * Adds up the distance flown each frame and places the body at that point of the path, turned to
 * match; without a path it stays where it is.
 */
#include "soldier_modes/anti_air/PathFollower.h"

#include "engine/scene/Time.h"

namespace bw {

void PathFollower::OnStart() {
    if (path) {
        path->OnPathChanged.Subscribe(this,
                                      [this] { distanceTravelled = path->ClosestDistance(transform.Position()); });
    }
}

void PathFollower::Update() {
    if (path) {
        distanceTravelled += speed * Time::Delta();
        transform.SetPosition(path->PointAtDistance(distanceTravelled, endOfPathInstruction));
        transform.SetRotation(path->RotationAtDistance(distanceTravelled, endOfPathInstruction));
    }
}

} // namespace bw
