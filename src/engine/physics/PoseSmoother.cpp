/*
 * Blends the poses of the last two physics steps into the transform for display. `BeginStep` puts
 * the stepped pose back before simulation, and `Show` blends again afterwards. Both compare the
 * transform with what was last written, to recognise changes made by others.
 */
#include "engine/physics/PoseSmoother.h"

#include "engine/scene/Transform.h"

namespace bw {

void PoseSmoother::Reset(const Transform& transform) {
    _previous = _current = _shown = PoseOf(transform);
    _parent = transform.Parent();
}

void PoseSmoother::BeginStep(Transform& transform) {
    // Only the first step after a shown frame has a blended pose to undo.
    if (!std::exchange(_isStepping, true)) {
        AdoptOutsideChanges(transform);
        Write(transform, _current);
    }
    Reset(transform);
}

void PoseSmoother::Show(Transform& transform, float fraction) {
    if (std::exchange(_isStepping, false)) {
        // Setting `_shown` too keeps the simulation's own movement from being taken for an outside
        // change.
        _current = _shown = PoseOf(transform);
    }
    AdoptOutsideChanges(transform);
    const bool hasTurned = _previous.rotation != _current.rotation;
    Write(transform, {Lerp(_previous.position, _current.position, fraction),
                      hasTurned ? Slerp(_previous.rotation, _current.rotation, fraction) : _current.rotation});
}

PoseSmoother::Pose PoseSmoother::PoseOf(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation()};
}

void PoseSmoother::AdoptOutsideChanges(const Transform& transform) {
    if (transform.Parent() != _parent) {
        Reset(transform);
    }
    if (transform.LocalPosition() != _shown.position) {
        // With both ends equal, every blend gives the position that was set.
        _previous.position = _current.position = transform.LocalPosition();
    }
    if (transform.LocalRotation() != _shown.rotation) {
        _previous.rotation = _current.rotation = transform.LocalRotation();
    }
}

void PoseSmoother::Write(Transform& transform, const Pose& pose) {
    if (pose.position != transform.LocalPosition()) {
        transform.SetLocalPosition(pose.position);
    }
    if (pose.rotation != transform.LocalRotation()) {
        transform.SetLocalRotation(pose.rotation);
    }
    _shown = PoseOf(transform);
}

} // namespace bw
