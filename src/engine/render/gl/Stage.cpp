#include "engine/render/gl/Stage.h"

#include "engine/render/gl/MeshDraw.h"
#include "engine/scene/Time.h"

namespace bw {
namespace {

/// How quickly the sky reaches its zenith colour above the horizon.
constexpr float SkySteepness = 1.8F;
constexpr float MinFogSpan = 0.01F;
/// Every ripple of the water repeats after this many seconds; wrapping the time keeps it precise.
constexpr float RipplePeriod = 100;

constexpr Lighting StudioLighting{.sunColor{0.37F, 0.345F, 0.28F, 1},
                                  .skyColor{0.78F, 0.80F, 0.88F, 1},
                                  .groundColor{0.56F, 0.55F, 0.62F, 1},
                                  .shadowDistance = 0};
constexpr Vec3 StudioSun{-0.42F, 0.6F, -0.68F};

/// The upward part of the ray through a pixel is linear in the pixel's coordinates.
Vec3 SkyPlane(const View& view, const Vec2& pixels) {
    const Vec2 half = view.lens.orthographic ? Vec2(0) : view.HalfSizeAt(1);
    const Vec2 rise = half * Vec2(view.Right().y, view.Up().y);
    return Vec3(rise * 2.0F / pixels, view.Forward().y - rise.x - rise.y) * SkySteepness;
}

} // namespace

Stage Stage::Studio(const View& view) {
    return {.view = view, .lighting = StudioLighting, .toSun = view.rotation * glm::normalize(StudioSun)};
}

FrameUniforms Stage::Uniforms(const Vec2& pixels) const {
    FrameUniforms frame;
    frame.viewProjection = view.ViewProjection();
    frame.depthPlane = {view.Forward(), -glm::dot(view.Forward(), view.position)};
    frame.eye = view.lens.orthographic ? Vec4(-view.Forward(), 0) : Vec4(view.position, 1);
    frame.toSun = {toSun, 0};
    frame.sunColor = ToVec4(lighting.sunColor);
    frame.skyLight = ToVec4(lighting.skyColor);
    frame.groundLight = ToVec4(lighting.groundColor);
    frame.skyPlane = {SkyPlane(view, pixels), Repeat(Time::Now(), RipplePeriod)};
    if (sky) {
        frame.horizonColor = ToVec4(sky->horizonColor);
        frame.zenithColor = ToVec4(sky->zenithColor);
        frame.fades.x = 1 / std::max(sky->fogEnd - sky->fogStart, MinFogSpan);
        frame.fades.y = -sky->fogStart * frame.fades.x;
    }
    return frame;
}

} // namespace bw
