#pragma once

#include "engine/render/Sprite.h"

namespace bw {

class CanvasGroup;
class SceneObject;

/// The view through a scope, built hidden: a square `sight` as wide as the screen, and darkness around it.
CanvasGroup& AddScopeOverlay(SceneObject& parent, SpritePtr sight);

/// A tank's wide sight, with an aiming chevron and range marks.
SpritePtr GunnerSight();

} // namespace bw
