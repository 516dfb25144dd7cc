#pragma once

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <memory>

namespace bw {

class Texture;

/// The layer of models that stand inside screens. The overlay draws them, so cameras leave them out.
inline constexpr Layer OverlayLayer = 5;

enum class ClearMode {
    /// The Atmosphere's sky, with its fog.
    Sky,
    /// `backgroundColor`, which may be transparent in a texture. Fogged only if the scene has an Atmosphere.
    SolidColor,
    /// Draws over the picture of the cameras before it.
    DepthOnly,
};

/// Draws the world from its transform while enabled. The projections work whether or not the game draws.
///
/// Frame a scene for 9:16. A wider screen sees more to the sides and a narrower one more above and below, so what is
/// in the picture at 9:16 is in it on every screen.
class Camera : public Component {
public:
    /// The shape, width over height, that scenes are framed for.
    static constexpr float FramedAspect = 9.0F / 16;

    Lens lens;
    /// Cameras draw in rising order of depth, those with a target texture first.
    int depth = 0;
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor{0, 0, 0, 1};
    /// The layers that it sees.
    LayerMask cullingMask = ~MaskOf(OverlayLayer);
    /// A Texture::RenderTarget to draw into in place of the screen; its pixels are then the camera's "screen".
    std::shared_ptr<Texture> targetTexture;

    /// The enabled camera of lowest depth that draws to the screen, or null.
    static Camera* Main();

    View GetView() const;
    /// The view that it would have of a picture of this size.
    View GetView(const Vec2& pixels) const;
    Vec2 PixelSize() const;

    /// Screen points are pixels from the bottom left, viewport points run from 0 to 1. In both, z is the distance in
    /// front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace bw
