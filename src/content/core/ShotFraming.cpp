#include "content/core/ShotFraming.h"

#include "engine/platform/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"

namespace bw {
namespace {

/// Canvas units that one world unit spans at this distance in front of a lens, on any shape: a screen taller than 9:16
/// sees more above and below, and a wider one more to the sides, so the canvas's height always spans the lens.
float UnitsAt(float distance, float fieldOfView) {
    return Canvas::ReferenceSize.y / (2 * distance * std::tan(fieldOfView * Deg2Rad / 2));
}

} // namespace

ShotFraming::ShotFraming(RectTransform& mark, Vec3 target)
    : _mark(mark), _target(target),
      _distance(glm::dot(target - transform.Position(), transform.Rotation() * Axis::Forward)) {}

float ShotFraming::HeightAtRest(Vec3 target, Vec3 eye, Vec3 angles, float fieldOfView) {
    const Quat rotation = Euler(angles);
    const Vec3 seen = target - eye;
    const float distance = glm::dot(seen, rotation * Axis::Forward);
    return Canvas::ReferenceSize.y / 2 + glm::dot(seen, rotation * Axis::Up) * UnitsAt(distance, fieldOfView);
}

void ShotFraming::LateUpdate() {
    const auto* camera = object.Get<VirtualCamera>();
    if (!_mark || !camera) {
        return;
    }
    const float pixelsPerUnit = Canvas::ScaleFactor();
    const float scale = _mark->transform.WorldScale().x / pixelsPerUnit;
    const float height = (_mark->transform.Position().y - Screen::Size().y / 2) / pixelsPerUnit;
    const float distance = _distance / scale;
    const Quat rotation = transform.Rotation();
    const float lift = height / UnitsAt(distance, camera->lens.fieldOfView);
    transform.SetPosition(_target - rotation * Vec3(0, lift, distance));
}

} // namespace bw
