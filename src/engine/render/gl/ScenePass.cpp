#include "engine/render/gl/ScenePass.h"

#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Guard.h"

namespace bw {
namespace {

constexpr std::size_t InstancedCalls = 40;
/// A hidden rectangle of fewer pixels saves too little shading to be worth its own clear.
constexpr int LeastHiddenPixels = 32 * 32;
/// A mesh is left out as hidden only if its nearest point is deeper than this, in clip space's units of w: nothing at
/// the near plane's depth fails the test against the nearest.
constexpr float NearestHiddenDepth = 0.999F;

/// The box, in pixels, around the part of the picture above the horizon, where the sky is brighter than the background
/// that fills the rest (its height is 0 at the horizon and clamped below it); with a pixel's margin. Empty if none is.
std::optional<std::pair<Vec2Int, Vec2Int>> SkyBox(const Vec4& skyPlane, const Vec2& screen) {
    const auto height = [&](const Vec2& pixel) { return glm::dot(pixel, Vec2(skyPlane)) + skyPlane.z; };
    const std::array<Vec2, 4> corners{{{0, 0}, {screen.x, 0}, screen, {0, screen.y}}};
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    const auto take = [&](const Vec2& point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& from = corners[i];
        const Vec2& to = corners[(i + 1) % corners.size()];
        const float a = height(from);
        const float b = height(to);
        if (a > 0) {
            take(from);
        }
        if ((a > 0) != (b > 0)) {
            take(from + (to - from) * (a / (a - b)));
        }
    }
    if (low.x > high.x) {
        return std::nullopt;
    }
    return std::pair{Vec2Int(glm::clamp(glm::floor(low) - 1.0F, Vec2(0), screen)),
                     Vec2Int(glm::clamp(glm::ceil(high) + 1.0F, Vec2(0), screen))};
}

bool IsOn(const Component& component, LayerMask layers) {
    return (MaskOf(component.object.GetLayer()) & layers) != 0;
}

} // namespace

void ScenePass::Begin(const Stage& stage, const Vec2& pixels, std::span<const Rect> hidden) {
    _stage = stage;
    // The nearest depth is set in each hidden rectangle, less a margin: the edge filter reads pixels up to its reach
    // away, so those near a hidden rectangle's edge are still drawn for the pixels outside it.
    const float margin = static_cast<float>(EdgeSmoother::Reach) + 1;
    _hidden.clear();
    for (const Rect& rect : hidden) {
        const Vec2 low = glm::clamp(glm::ceil(rect.min + margin), Vec2(0), pixels);
        const Vec2 high = glm::clamp(glm::floor(rect.max - margin), Vec2(0), pixels);
        const Vec2 size = high - low;
        if (size.x > 0 && size.y > 0 && size.x * size.y >= LeastHiddenPixels) {
            _hidden.push_back({low, high});
        }
    }
    _pixels = pixels;
    _frame = stage.Uniforms(pixels);
    _frustum = Frustum(_frame.viewProjection);
    _fogEnd = stage.sky ? stage.sky->fogEnd : stage.view.lens.farClip;
    _shadowDistance = ShadowMap::Distance(stage);
    const float atCamera = stage.view.HalfSizeAt(0).y;
    _coarseRadius = Vec2(atCamera, stage.view.HalfSizeAt(1).y - atCamera);
    _shadowFloor.reset();
    _opaque.Clear();
    _paint.Begin(stage.view);
    _transparent.clear();
    _casters.clear();
}

void ScenePass::AddScene(const RenderScene& scene, LayerMask layers) {
    // Painting a material's texture may add renderers, so the list is walked by index.
    for (std::size_t i = 0; i < scene.MeshRenderers().size(); ++i) {
        const MeshRenderer& renderer = *scene.MeshRenderers()[i];
        if (renderer.mesh && IsOn(renderer, layers)) {
            AddRenderer(renderer);
        }
    }
    for (Drawable* drawable : scene.Drawables()) {
        if (IsOn(*drawable, layers)) {
            AddDrawable(*drawable);
        }
    }
}

void ScenePass::Add(const MeshSource& source) {
    if (const Placed placed = Place(source); placed.visible) {
        AddVisible(source, placed, false);
    }
}

ScenePass::Placed ScenePass::Place(const MeshSource& source) {
    const GpuMesh& mesh = _device.store.Get(source.mesh);
    const CullBox box = CullBox{mesh.center, mesh.extents}.Moved(source.matrix);
    const float depth = DepthOf(box.center);
    const float nearest = depth - box.Reach(_frame.depthPlane);
    const bool shows = source.tint.a > 0 && box.extents != Vec3(0) && (nearest < _fogEnd || !source.material.fog);
    return {box, depth, nearest, shows && _frustum.Touches(box)};
}

MeshDraw ScenePass::Prepare(const MeshSource& source, const Placed& placed, bool receiveShadows) {
    MeshDraw draw(source, _device.store);
    if (source.mesh.coarse) {
        const float halfHeight = _coarseRadius.x + _coarseRadius.y * placed.depth;
        draw.mesh = &_device.store.Get(source.mesh.StandIn(glm::length(placed.box.extents), halfHeight));
    }
    if (receiveShadows && source.material.shading != Shading::Unlit && _shadowDistance > 0 &&
        placed.nearest < _shadowDistance) {
        draw.surface.shadows = true;
        const float bottom = placed.box.center.y - placed.box.extents.y;
        _shadowFloor = std::min(_shadowFloor.value_or(bottom), bottom);
    }
    return draw;
}

void ScenePass::AddVisible(const MeshSource& source, const Placed& placed, bool receiveShadows) {
    const MeshDraw draw = Prepare(source, placed, receiveShadows);
    if (!draw.surface.blended && IsHidden(placed.box)) {
        return;
    }
    if (draw.surface.blended) {
        _transparent.push_back({false, 0, placed.depth, _transparent.size(), nullptr, draw});
    } else {
        _opaque.Add(draw, placed.depth);
    }
}

void ScenePass::AddRenderer(const MeshRenderer& renderer) {
    const MeshSource source(renderer, renderer.transform.Matrix());
    const Placed placed = Place(source);
    if (placed.visible) {
        AddVisible(source, placed, renderer.receiveShadows);
    }
    if (renderer.castShadows && !source.IsBlended() && source.material.shading != Shading::Water) {
        _casters.push_back({&renderer, placed.box});
    }
}

void ScenePass::AddDrawable(Drawable& drawable) {
    const Vec3 position = drawable.SortPosition();
    const float depth = DepthOf(position);
    if (const float radius = drawable.CullRadius(); radius >= 0) {
        const bool lostInFog = !drawable.drawOnTop && depth - radius > _fogEnd;
        if (lostInFog || !_frustum.Touches({position, Vec3(radius)})) {
            return;
        }
    }
    _transparent.push_back({drawable.drawOnTop, drawable.sortingOrder, depth, _transparent.size(), &drawable, {}});
}

void ScenePass::AddLooseMesh(const MeshSource& source) {
    const Placed placed = Place(source);
    if (!placed.visible) {
        return;
    }
    const MeshDraw draw = Prepare(source, placed, false);
    if (draw.surface.blended) {
        _paint.AddBlended(draw);
    } else {
        _opaque.Add(draw, placed.depth);
    }
}

bool ScenePass::IsHidden(const CullBox& box) const {
    if (_hidden.empty()) {
        return false;
    }
    // Every pixel of the mesh has its centre inside the box's outline on the screen, and lies deeper than the nearest
    // depth as long as the whole box is beyond the near plane.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
        const Vec4 clip = _frame.viewProjection * Vec4(box.center + sign * box.extents, 1);
        if (clip.w <= 0 || clip.z <= -clip.w * NearestHiddenDepth) {
            return false;
        }
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5F + 0.5F) * _pixels;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return std::ranges::any_of(_hidden, [&](const Rect& rect) {
        return low.x >= rect.min.x + 1 && low.y >= rect.min.y + 1 && high.x <= rect.max.x - 1 &&
               high.y <= rect.max.y - 1;
    });
}

void ScenePass::Draw(const Destination& destination, bool smoothEdges) {
    RecordTransparent();
    glEnable(GL_DEPTH_TEST);
    if (_shadowFloor) {
        DrawShadows();
    } else {
        _device.shaders->SetFrame(_frame);
    }

    destination.Bind();
    Clear();
    Hide();
    _opaque.Draw(_device, MeshBatch::Pass::Color, InstancedCalls);
    if (_stage.drawSky) {
        DrawSky(Vec2(destination.width, destination.height));
    }
    if (smoothEdges) {
        _device.smoother.Apply(_device, destination, {Vec2(0), Vec2(destination.width, destination.height)});
    }
    _paint.Draw(destination);
}

void ScenePass::RecordTransparent() {
    std::ranges::sort(_transparent, {},
                      [](const Transparent& t) { return std::tuple(t.onTop, t.order, -t.depth, t.sequence); });
    for (const Transparent& entry : _transparent) {
        _paint.SetOnTop(entry.onTop);
        if (entry.mesh) {
            _paint.AddBlended(*entry.mesh);
        } else {
            Guarded(entry.drawable, [&] { entry.drawable->Draw(_paint); });
        }
    }
}

void ScenePass::DrawShadows() {
    if (!_shadows || _shadows->Size() != _device.quality.shadowMapSize) {
        _shadows.emplace(_device.quality.shadowMapSize);
    }
    _shadows->Fit(_stage, *_shadowFloor, _frame);
    for (const Caster& caster : _casters) {
        if (!_shadows->Covers(caster.box)) {
            continue;
        }
        const MeshSource source(*caster.renderer, caster.renderer->transform.Matrix());
        MeshDraw draw(source, _device.store);
        draw.mesh = &_device.store.GetCaster(source.mesh.Coarsest());
        _shadows->AddCaster(draw);
    }
    _device.shaders->SetFrame(_frame);
    _shadows->Draw(_device);
}

void ScenePass::Clear() const {
    glDepthMask(GL_TRUE);
    const Color color = _stage.background.value_or(Color{});
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(_stage.background ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

void ScenePass::Hide() const {
    // The nearest depth fails every test, so what is hidden costs no shading.
    if (_hidden.empty()) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glClearDepthf(0);
    for (const Rect& rect : _hidden) {
        const Vec2Int low(rect.min);
        const Vec2Int size = Vec2Int(rect.max) - low;
        glScissor(low.x, low.y, size.x, size.y);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::DrawSky(const Vec2& screen) {
    // Shading the sky's triangle costs a software renderer even where the depth test fails, so it covers only what
    // may lie above the horizon.
    const auto box = SkyBox(_frame.skyPlane, screen);
    if (!box) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box->first.x, box->first.y, box->second.x - box->first.x, box->second.y - box->first.y);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _device.shaders->UseSky();
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
    _device.CountDraw(3);
}

} // namespace bw
