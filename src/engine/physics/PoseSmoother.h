#pragma once

#include "engine/math/Math.h"

namespace bw {

class Transform;

/// Shows a transform between its last two physics steps, and puts it back for the next. A position or rotation that
/// someone else has set in the meantime is left as it is.
class PoseSmoother {
public:
    /// Forgets the past: the transform is where it belongs.
    void Reset(const Transform& transform);
    void BeginStep(Transform& transform);
    void Show(Transform& transform, float fraction);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    static Pose PoseOf(const Transform& transform);
    void AdoptOutsideChanges(const Transform& transform);
    void Write(Transform& transform, const Pose& pose);

    Pose _previous;
    Pose _current;
    Pose _shown;
    const Transform* _parent = nullptr; ///< Only compared: the poses are local to it.
    bool _isStepping = false;
};

} // namespace bw
