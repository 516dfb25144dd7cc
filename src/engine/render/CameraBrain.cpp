#include "engine/render/CameraBrain.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"

namespace bw {
namespace {

/// Turned down so that its top edge looks along the 9:16 one, and moved along that edge until the point `bottomFocus`
/// ahead on the 9:16 bottom edge is on its own bottom edge; all in the shot's own vertical plane.
void SlideAlongTopEdge(View& shot, float bottomFocus, float aspect) {
    const float framed = shot.lens.fieldOfView * Deg2Rad / 2;
    const float seen = std::atan(std::tan(framed) * Camera::FramedAspect / aspect);
    // Once turned, the bottom edge falls this steeply; from a point `along` the top edge it must reach the 9:16 bottom
    // edge's point at the focus, which lies `bottomFocus * tan(framed)` below the forward line.
    const float bottomSlope = std::tan(framed - 2 * seen);
    const float along =
        bottomFocus * (-bottomSlope - std::tan(framed)) / (std::sin(framed) - bottomSlope * std::cos(framed));
    shot.position += (shot.Up() * std::sin(framed) + shot.Forward() * std::cos(framed)) * along;
    shot.rotation = shot.rotation * Euler(Vec3((seen - framed) * Rad2Deg, 0, 0));
}

View ShotOf(const VirtualCamera& camera, float aspect) {
    View shot{camera.transform.Position(), camera.transform.Rotation(), camera.lens};
    if (camera.bottomFocus > 0 && aspect < Camera::FramedAspect && camera.slidesAlongTopEdge &&
        !camera.lens.orthographic) {
        SlideAlongTopEdge(shot, camera.bottomFocus, aspect);
        return shot;
    }
    if (camera.bottomFocus > 0 && aspect < Camera::FramedAspect && camera.approachesFocus &&
        !camera.lens.orthographic) {
        // What is at the focus spans the same share of the taller screen's height, and keeps its place in it.
        const float share = aspect / Camera::FramedAspect;
        float along = camera.bottomFocus * (1 - share);
        if (camera.farFocus > camera.bottomFocus) {
            // Near enough that, through a lens this much wider, the focus still looks as big as it would from `along`
            // with the lens as it is, while the far focus looks as wide as from where the shot stands.
            const float seenNear = camera.bottomFocus * share;
            along = camera.farFocus * (camera.bottomFocus - seenNear) / (camera.farFocus - seenNear);
            const float wider = (camera.farFocus - seenNear) / (camera.farFocus - camera.bottomFocus);
            shot.lens.fieldOfView = 2 * Rad2Deg * std::atan(std::tan(camera.lens.fieldOfView * Deg2Rad / 2) * wider);
        }
        shot.position += shot.Forward() * along;
    } else if (camera.bottomFocus > 0 && aspect < Camera::FramedAspect) {
        // Up by the half of the added height that the lens would otherwise show below.
        const float half = camera.lens.orthographic
                               ? camera.lens.orthographicSize
                               : camera.bottomFocus * std::tan(camera.lens.fieldOfView * Deg2Rad / 2);
        shot.position += shot.Up() * (half * (Camera::FramedAspect / aspect - 1));
    }
    if (camera.keepsTopEdge && aspect < Camera::FramedAspect && !camera.lens.orthographic) {
        const float framed = camera.lens.fieldOfView * Deg2Rad / 2;
        const float seen = std::atan(std::tan(framed) * Camera::FramedAspect / aspect);
        shot.rotation = shot.rotation * Euler(Vec3((seen - framed) * Rad2Deg, 0, 0));
    }
    return shot;
}

/// Blending pitch and yaw apart keeps the horizon level, where the shortest turn would tilt it.
Quat BlendRotation(const Quat& from, const Quat& to, float t) {
    const Vec3 a = EulerAngles(from);
    const Vec3 b = EulerAngles(to);
    return Euler(a + Vec3(DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)) * t);
}

View Blend(const View& from, const View& to, float t) {
    View view{Lerp(from.position, to.position, t), BlendRotation(from.rotation, to.rotation, t), to.lens};
    for (float Lens::*value : {&Lens::fieldOfView, &Lens::nearClip, &Lens::farClip, &Lens::orthographicSize}) {
        view.lens.*value = Lerp(from.lens.*value, to.lens.*value, t);
    }
    return view;
}

} // namespace

VirtualCamera* CameraBrain::LiveCamera() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Use<RenderScene>().virtualCameras) {
        if (!live || camera->priority >= live->priority) {
            live = camera;
        }
    }
    return live;
}

void CameraBrain::Advance(Camera& camera) {
    VirtualCamera* live = LiveCamera();
    if (live != _live.Get()) {
        BeginBlend(live);
    }
    if (!live) {
        return;
    }

    const Vec2 pixels = camera.PixelSize();
    const float aspect = pixels.x / std::max(pixels.y, 1.0F);
    live->Track(Time::Delta());
    _shown = ShotOf(*live, aspect);
    _hasShot = true;
    _elapsed += Time::Delta();
    if (IsBlending()) {
        if (_outgoing) {
            _outgoing->Track(Time::Delta());
            _from = ShotOf(*_outgoing, aspect);
        }
        const float t = _elapsed / _blend.time;
        const float share = _blend.style == BlendStyle::Linear ? t : glm::smoothstep(0.0F, 1.0F, t);
        _shown = Blend(_from, _shown, share);
        _shown.position.y += std::max(live->blendArc, _outgoing ? _outgoing->blendArc : 0) * std::sin(Pi * share);
    }
    transform.SetPosition(_shown.position);
    transform.SetRotation(_shown.rotation);
    camera.lens = _shown.lens;
}

void CameraBrain::BeginBlend(VirtualCamera* next) {
    _outgoing = IsBlending() ? nullptr : _live.Get();
    _from = _shown;
    _live = next;
    _elapsed = 0;
    _blend = defaultBlend;
    if (!next || !_hasShot || _blend.style == BlendStyle::Cut) {
        _blend.time = 0;
    }
}

} // namespace bw
