#pragma once

#include "engine/render/VirtualCamera.h"

namespace bw {

class Camera;

enum class BlendStyle { Cut, EaseInOut, Linear };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    /// Seconds of game time; 0 is a cut.
    float time = 2;
};

/// Sits beside a Camera and, after each frame's late updates, gives it the place and lens of the live VirtualCamera,
/// blending when that changes. The first shot is cut to; with no virtual camera, the camera stays where it is.
class CameraBrain : public Component {
public:
    /// Read when a blend begins.
    CameraBlend defaultBlend;

    VirtualCamera* LiveCamera() const;
    bool IsBlending() const { return _elapsed < _blend.time; }

private:
    friend class RenderScene;

    void Advance(Camera& camera);
    void BeginBlend(VirtualCamera* next);

    Ref<VirtualCamera> _live;
    /// Still followed during the blend, so that leaving a moving camera does not jerk. Empty when the blend starts
    /// from the middle of another.
    Ref<VirtualCamera> _outgoing;
    View _from;
    View _shown;
    bool _hasShot = false;
    CameraBlend _blend{BlendStyle::Cut, 0};
    float _elapsed = 0;
};

} // namespace bw
