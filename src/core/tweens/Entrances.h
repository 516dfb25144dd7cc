#pragma once

#include "engine/tween/Tween.h"

/// The ways in which panels, prizes and their buttons come into view.
namespace bw {

class Button;
class CanvasGroup;
class SceneObject;

/// How long an offer shows before it can be declined.
inline constexpr float DeclineDelay = 2;

/// Grows from nothing to a scale of 1, with an overshoot.
Tween GrowIn(Transform& target, float seconds);
/// Activates `root`, and grows its panel in afresh.
Tween OpenPopup(SceneObject& root, Transform& panel, float seconds);
/// Hides and disables an offer's way out for `DeclineDelay` seconds, then fades it in.
void FadeInDecline(Button& decline, CanvasGroup& group);

} // namespace bw
