#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace bw {

class RectTransform;

/// Moves the virtual camera on its object, without turning it, so that a point of the world shows at a screen
/// element's place and as much larger as that element is scaled. A screen hangs the element from the edge that its
/// controls hang from, so the picture keeps its place among them on every shape: a taller screen then sees more on
/// the far side instead of leaving a band of empty world between the scene and its buttons. Once the element is gone
/// the camera stays where it is.
class ShotFraming final : public Component {
public:
    /// `target` shows at `mark` when the camera is where it stands now, on a 9:16 screen.
    ShotFraming(RectTransform& mark, Vec3 target);

    /// Where `target` shows from a camera at `eye` turned by `angles`, on a 9:16 screen: canvas units from its bottom
    /// edge.
    static float HeightAtRest(Vec3 target, Vec3 eye, Vec3 angles, float fieldOfView);

private:
    void LateUpdate() override;

    Ref<RectTransform> _mark;
    Vec3 _target;
    /// How far in front of the camera the target is when the mark has its own size.
    float _distance;
};

} // namespace bw
