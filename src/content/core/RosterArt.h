#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Template.h"

namespace bw {

class SoldierBullet;
class SoldierModeController;

/// Gives every soldier and item of the roster its model and picture.
void InstallRosterArt();

/// Gives a soldier its mission, and its weapons the bullet that they fire there (empty if the mission has its own).
void RegisterMission(SoldierType type, Template<SoldierModeController> mission, const Template<SoldierBullet>& bullet);

} // namespace bw
