#pragma once

#include "core/soldiers/SoldierStat.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"

namespace bw {

class BigCard;
class MiniCard;
class SceneObject;

/// In canvas units. The upgrade button, where it is shown, hangs below.
inline constexpr Vec2 BigCardSize{720, 1040};
inline constexpr Vec2 MiniCardSize{320, 430};

/// Makes `root` the card for soldiers of that many stars, centred on its parent. It belongs under a canvas.
BigCard& BuildBigCard(SceneObject& root, int star);
/// The templates for one star up to `MostStars`.
std::vector<Template<BigCard>> BigCardTemplates();
/// No stars is the card of a locked soldier.
MiniCard& BuildMiniCard(SceneObject& root, int star);

} // namespace bw
