#pragma once

#include "core/tweens/TweenComponent.h"

namespace bw {

/// A ready-made animation of a UI element. Positions are anchored ones, rotations are in world space.
class RectTweenComponent : public TweenComponent {
public:
    Vec2 startPos;
    Vec2 endPos;

private:
    Tween StartMove() override;
    Tween StartTurn() override;
};

/// Plays from when the element starts, whether or not it is shown.
class GenericTweenUI final : public RectTweenComponent {
private:
    void OnStart() override { BuildSequence(); }
};

/// Plays from the beginning each time the element is enabled.
class GenericUITween final : public RectTweenComponent {
private:
    void OnEnable() override { BuildSequence(); }
    void OnDisable() override { sequence.Kill(); }
};

} // namespace bw
