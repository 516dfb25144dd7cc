#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;

/// A hand that keeps to the button it points at, wherever a slide or the screen's shape puts that.
class TutorialHand final : public Component {
public:
    /// Shows the hand, `offset` canvas units from the button's middle.
    void PointAt(Button& button, Vec2 offset = {});
    /// The same, swelling and shrinking without end.
    void PulseAt(Button& button, Vec2 offset = {});
    void Hide() { object.SetActive(false); }

    /// What the player is asked to press.
    Button* Target() const { return _target; }

private:
    void LateUpdate() override;

    Ref<Button> _target;
    Vec2 _offset;
};

} // namespace bw
