#include "engine/render/gl/ShadowMap.h"

#include "engine/render/gl/Device.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bw {
namespace {

constexpr std::size_t InstancedCalls = 20;
/// Things this far towards the sun from what is seen still cast their shadow on it.
constexpr float CasterReach = 150;
constexpr float DepthMargin = 2;
/// The last share of the distance, over which shadows fade out.
constexpr float FadeShare = 0.2F;
/// The map grows and shrinks by this factor at a time, so that edges do not crawl while the camera moves.
constexpr float SizeStep = 1.12F;
constexpr float EdgeSlack = 1.01F;
/// Half the height seen at distance 1 by a lens of 60 degrees.
constexpr float UnzoomedHalfHeight = 0.577F;
constexpr float MaxZoomReach = 3;
constexpr float SlopeBias = 1.5F;
constexpr float ConstantBias = 3;
/// A lookup reads the texels round a point lifted off its surface by less than two texels; a texel is shaded by what
/// covers its centre. A caster's box is grown by this many texels, which is more than all of that.
constexpr float CasterMarginTexels = 6;
/// A sun this low casts shadows farther than any map reaches.
constexpr float LowestSun = 0.01F;

/// The box, in the light's space, around the view out to `distance` and down to `floor`.
Bounds SeenBox(const View& view, float distance, float floor, const Quat& toLight) {
    constexpr std::array<Vec2, 4> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    Bounds box{toLight * view.position, toLight * view.position};
    const auto include = [&](const Vec3& from, const Vec3& to) {
        if (from.y >= floor || to.y >= floor) {
            const Vec3 crossing = Lerp(from, to, InverseLerp(from.y, to.y, floor));
            box.Include(toLight * (from.y >= floor ? from : crossing));
            box.Include(toLight * (to.y >= floor ? to : crossing));
        }
    };
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const Vec3 far = view.ViewportToWorld({Corners[i], distance});
        include(view.ViewportToWorld({Corners[i], 0}), far);
        include(far, view.ViewportToWorld({Corners[(i + 1) % Corners.size()], distance}));
    }
    return box;
}

float RoundUpToStep(float size) {
    return std::pow(SizeStep, std::ceil(std::log(std::max(size * EdgeSlack, 1.0F)) / std::log(SizeStep)));
}

} // namespace

ShadowMap::ShadowMap(int size) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

float ShadowMap::Distance(const Stage& stage) {
    const float zoom = stage.view.lens.orthographic ? 1 : UnzoomedHalfHeight / stage.view.HalfSizeAt(1).y;
    return std::min(stage.lighting.shadowDistance * std::clamp(zoom, 1.0F, MaxZoomReach), stage.view.lens.farClip);
}

void ShadowMap::Fit(const Stage& stage, float floor, FrameUniforms& frame) {
    // Cameras mostly look along z, so a map with that axis upright wastes the least.
    const Vec3 up = std::abs(stage.toSun.z) < 0.99F ? Axis::Forward : Axis::Up;
    const Quat toLight = glm::conjugate(LookRotation(-stage.toSun, up));
    const float distance = Distance(stage);
    const Bounds box = SeenBox(stage.view, distance, floor, toLight);

    const Vec2 size(RoundUpToStep(box.Size().x), RoundUpToStep(box.Size().y));
    const Vec2 texel = size / static_cast<float>(_size);
    const Vec2 low = glm::floor((Vec2(box.Center()) - size / 2.0F) / texel) * texel;
    const Vec2 high = low + size;
    frame.shadowProjection =
        glm::orthoLH_NO(low.x, high.x, low.y, high.y, box.min.z - CasterReach, box.max.z + DepthMargin) *
        glm::mat4_cast(toLight);
    frame.shadowTexel = {std::max(texel.x, texel.y), 1 / static_cast<float>(_size), 0, 0};
    frame.fades.z = 1 / (distance * FadeShare);
    frame.fades.w = 1 - 1 / FadeShare;

    _volume = Frustum(frame.shadowProjection);
    // Shadows have faded out wholly at the distance; the margin stands for the fade's rounding.
    _seen = Frustum(frame.viewProjection).NearerThan(frame.depthPlane, distance * EdgeSlack);
    _toSun = stage.toSun;
    _floor = floor;
    _margin = frame.shadowTexel.x * CasterMarginTexels;
    _casters.Clear();
}

bool ShadowMap::Covers(const CullBox& box) const {
    if (!_volume.Touches(box)) {
        return false;
    }
    const CullBox grown{box.center, box.extents + _margin};
    const float top = grown.center.y + grown.extents.y;
    const float fall = _toSun.y > LowestSun ? std::max(top - _floor, 0.0F) / _toSun.y : CasterReach * 100;
    return _seen.Touches(grown, -_toSun * fall);
}

void ShadowMap::AddCaster(MeshDraw draw) {
    draw.surface = {.cull = draw.surface.cull};
    draw.instance.tint = Vec4(1);
    _casters.Add(draw);
}

void ShadowMap::Draw(Device& device) {
    BindTexture(ShadowUnit, 0);
    Destination{_framebuffer, _size, _size}.Bind();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, ConstantBias);
    _casters.Draw(device, MeshBatch::Pass::Shadow, InstancedCalls);
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(ShadowUnit, _depth);
}

} // namespace bw
