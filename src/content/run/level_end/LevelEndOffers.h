#pragma once

#include "content/run/level_end/OfferPopup.h"

namespace bw {

class BulletMultiply;
class LevelEndPopups;

/// That many guns, one above the other.
SpritePtr GunRowPicture(int count);
/// The cannon is offered both before the gun starts and ahead of the result panel.
OfferLook CannonOfferLook();

LevelEndPopups& AddLevelEndPopups(SceneObject& parent);
/// Built hidden. The slices' multipliers run from left to right.
BulletMultiply& AddBulletMultiply(SceneObject& parent, const std::vector<float>& multipliers);

} // namespace bw
