#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace bw {

/// A shot that the real camera can take. The CameraBrain shows the enabled one of highest priority, and among equals
/// the one enabled last; so activating a virtual camera's object blends to it, and deactivating it blends back.
/// Move it like any object, or give it something to follow and to look at.
class VirtualCamera : public Component {
public:
    Lens lens;
    int priority = 10;
    /// How high the camera hops on a blend to or from this shot, to clear what lies between.
    float blendArc = 0;
    /// A screen narrower than 9:16 sees more above and below the shot. With this distance set, the shot keeps what is
    /// that far in front at its height above the bottom edge and sees only more above: for a subject that stands low
    /// in the picture, over the buttons of its screen.
    float bottomFocus = 0;
    /// With `bottomFocus`, the shot comes nearer along its line of sight instead of rising, so that the screen's middle
    /// looks along the same line as on a 9:16 screen: for a shot that aims through its middle. What is at the focus
    /// keeps its place and its share of the screen's height, and so grows with it; what is far off barely changes.
    bool approachesFocus = false;
    /// With `approachesFocus`, what is this far in front keeps its width too: the shot comes nearer still and widens
    /// its lens, so that a tall screen cuts nothing off the sides there. For targets that stand far beyond the focus.
    float farFocus = 0;
    /// A screen narrower than 9:16 sees more above and below. With this set, the shot turns down until its top edge
    /// looks where it does on a 9:16 screen, so that the added height shows the ground near it and not more sky.
    bool keepsTopEdge = false;
    /// With `bottomFocus`, the shot turns down as `keepsTopEdge` does but comes forward along its top edge instead of
    /// rising, until what is that far in front at the bottom edge is at the bottom edge again. The top edge then sees
    /// the same line as on a 9:16 screen at every distance, so nothing that the 9:16 picture leaves out above comes in,
    /// and what is at the focus keeps its place at the bottom and grows a little: for a subject that stands low in
    /// front of a scene whose upper part is not yet in play.
    bool slidesAlongTopEdge = false;

    /// While set, the camera keeps `followOffset` (in world axes) from it.
    Ref<Transform> follow;
    Vec3 followOffset{0, 0, 0};
    /// For each axis, the seconds it takes to all but catch up; 0 follows rigidly.
    Vec3 followDamping{0, 0, 0};

    /// While set, the camera turns to its position plus `lookAtOffset`.
    Ref<Transform> lookAt;
    Vec3 lookAtOffset{0, 0, 0};

    /// Follows and aims. The brain calls this once a frame; the first call after being enabled does not lag.
    void Track(float deltaTime);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _hasTracked = false;
};

} // namespace bw
