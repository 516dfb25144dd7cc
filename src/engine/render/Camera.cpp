/*
 * Converts points between the world and a camera's picture. Screen methods scale by PixelSize and
 * hand over to the viewport ones, which use a View built afresh on each call, so a moved camera or
 * resized surface counts at once.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"

namespace bw {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Use<RenderScene>().cameras) {
        // The lowest depth wins; on a tie, the camera listed first stays.
        if (!camera->targetTexture && (!main || camera->depth < main->depth)) {
            main = camera;
        }
    }
    return main;
}

View Camera::GetView() const {
    return GetView(PixelSize());
}

View Camera::GetView(const Vec2& pixels) const {
    View view{transform.Position(), transform.Rotation(), lens, pixels.x / pixels.y};
    // A picture narrower than FramedAspect shows more height, to keep the framed width. At half
    // that aspect, taller is 2 and a field of view of 60 degrees becomes about 98, since the
    // tangent is doubled, not the angle.
    if (view.aspect < FramedAspect) {
        const float taller = FramedAspect / view.aspect;
        view.lens.fieldOfView = 2 * Rad2Deg * std::atan(std::tan(lens.fieldOfView * Deg2Rad / 2) * taller);
        view.lens.orthographicSize *= taller;
    }
    return view;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    return GetView().WorldToViewport(world);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    return GetView().ViewportToWorld(viewport);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    return ViewportPointToRay(screen / PixelSize());
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    return GetView().ViewportToRay(viewport);
}

void Camera::OnEnable() {
    Use<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<RenderScene>().cameras, this);
}

} // namespace bw
