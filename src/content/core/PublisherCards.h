#pragma once

namespace bw {

class SceneObject;

/// The cards that stand in for the publisher's videos, interstitials, rate-us prompt and privacy page, above all other
/// screens. Build them once, under an object that is kept across scenes; a `LocalPublisher` must have been provided.
void BuildPublisherCards(SceneObject& persistentRoot);

/// The small card that stands in for the cross-promotion, at the screen's left edge on a canvas of its own. It takes
/// no touches.
SceneObject& BuildCrossPromotion(SceneObject& parent);

} // namespace bw
