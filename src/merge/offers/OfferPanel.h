#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

/// Shows an offer, and grows its panel in from nothing.
inline void ShowOfferPanel(SceneObject& offer, Transform& panel, float seconds) {
    offer.SetActive(true);
    KillTweens(panel);
    panel.SetLocalScale(0);
    TweenScale(panel, 1.0F, seconds).SetEase(Ease::OutBack);
}

/// How long an offer shows before it can be declined.
inline constexpr float DeclineDelay = 2;

} // namespace bw
