/*
 * Hangs small canvases in the world as signs and health bars. Both go through AddBillboard, which
 * makes an object that takes the camera's rotation and, below it, a canvas laid out in its own
 * units and scaled to a width in the world. The views hold the outer object, found as the canvas's
 * parent, so that moving or hiding it takes the rest along.
 */
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/WorldCanvas.h"

namespace bw::Ui {
namespace {

class FacingCamera final : public Component {
    void OnEnable() override { LateUpdate(); }

    void LateUpdate() override {
        if (const Camera* camera = Camera::Main()) {
            // Copies the camera's rotation instead of aiming at the camera, so a billboard stays
            // parallel to the screen even near its edges.
            transform.SetRotation(camera->transform.Rotation());
        }
    }
};

} // namespace

RectTransform& AddBillboard(Parent parent, std::string name, Vec3 position, Vec2 size, float worldWidth) {
    SceneObject& root = parent.object.AddChild(std::move(name), position);
    root.Add<FacingCamera>();
    return root.AddChild("Canvas").Add<WorldCanvas>(size, worldWidth / size.x).rect;
}

SignView AddSign(Parent parent, Vec3 position, Vec2 size, std::string_view text, Color color, bool hasTail) {
    constexpr float Height = 100;
    // A sign of 6 by 2 gets a canvas of 300 by 100 at a scale of 6 / 300 = 0.02, so the badge is
    // laid out at the same height whatever the sign's size.
    RectTransform& canvas = AddBillboard(parent, "Sign", position, {Height * size.x / size.y, Height}, size.x);
    const BadgeView badge = AddBadge(canvas, Fill(), text, color);
    if (hasTail) {
        const float up = Skins::TailOverlap - Skins::TailSize.y / 2;
        AddImage(badge, Bottom(0, up, Skins::TailSize.x, Skins::TailSize.y), Skins::Tail(Skins::LipColor(color)));
    }
    return {*canvas.object.Parent(), badge.back, badge.label};
}

HealthBarView AddHealthBar(Parent parent, Vec3 position, float width, Color color) {
    RectTransform& canvas = AddBillboard(parent, "HealthBar", position, {200, 38}, width);
    const BarView bar = AddBar(canvas, Fill(), color);
    bar.label.object.SetActive(false);
    return {*canvas.object.Parent(), bar.fill, bar.trail};
}

} // namespace bw::Ui
