#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace bw {

/// Keeps a soldier who stands well to one side of the aim in his place across a screen narrower than 9:16. There an
/// aimed mission's shot comes nearer along its line of sight (`VirtualCamera::approachesFocus`), which spreads the
/// picture sideways about the aim; so he steps toward the aim line by the share that the shot came nearer, and is seen
/// where he stands on a 9:16 screen, as tall a share of the screen as there. A gun held before the eye steps forward
/// along the aim with the shot instead, and keeps its place and size. Both stay put on a 9:16 or wider screen.
class StepsTowardTheAim final : public Component {
public:
    /// From his place to the aim line at rest, square to the line of sight, in his parent's space; for what is carried
    /// with the shot, the shot's focus ahead along the line of sight.
    Vec3 toTheAim{0, 0, 0};
    /// For a piece of a mission's map that stands by the soldier's post, about as far from the shot as he is: it finds
    /// its own `toTheAim` as it starts, from the mission's shot at rest, and keeps its place beside him.
    bool findsItsStep = false;
    /// Where in its own space it stands, for a piece whose mesh is laid out about another point.
    Vec3 standsAt{0, 0, 0};

    /// From `point` to the aim line of `shot` as it stands, square to its line of sight, in world axes.
    static Vec3 ToTheAimLine(const Transform& shot, Vec3 point);

private:
    void OnCreate() override { _place = transform.LocalPosition(); }
    void OnStart() override;

    void LateUpdate() override {
        const Vec2 size = Screen::Size();
        const float nearer = std::max(0.0F, 1 - size.x / std::max(size.y, 1.0F) / Camera::FramedAspect);
        if (const Vec3 place = _place + toTheAim * nearer; place != transform.LocalPosition()) {
            transform.SetLocalPosition(place);
        }
    }

    Vec3 _place{0, 0, 0};
};

} // namespace bw
