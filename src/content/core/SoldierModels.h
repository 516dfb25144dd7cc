#pragma once

#include "core/equipment/SoldierItemType.h"
#include "core/soldiers/SoldierType.h"
#include "engine/render/Sprite.h"

#include <string_view>

/// The nine soldiers' models and pictures. A gear name is "standard" (each soldier's own outfit) or the id of one of
/// `GearSets()`; an unknown one throws `GameError`.
namespace bw {

class SceneObject;
class SoldierItemController;

/// Makes `root` the soldier in standard gear, with a `FigureRig` (content/art/figure/Figure.h) and an `Animator` on
/// it. The states are "lobby" (the first), "ingame" (aiming), "fire" and "reload" (both then "ingame"); a mission may
/// add or replace states. Meshes are made when a piece of gear is first shown.
SoldierItemController& BuildSoldierModel(SceneObject& root, SoldierType type);

/// Head and shoulders, in standard gear.
SpritePtr SoldierPortrait(SoldierType type);
/// `owner` matters only for standard gear.
SpritePtr GearPicture(SoldierType owner, SoldierItemType slot, std::string_view gearName);

} // namespace bw
