#pragma once

#include "core/soldiers/SoldierType.h"

namespace bw {

class HoldToFireController;
class SceneObject;
class SoldierModeController;

/// How a first-person gun jumps with each shot.
struct GunKick {
    float back = 0;
    float riseDegrees = 0;
    float seconds = 0;
    float flashScale = 1;
};

/// The template of a mission in which the soldier holds a post on foot: the frame, the controls and the hands with the
/// equipped gun. The mission's object must have the controller and a SniperModData.
void AddFirstPersonRig(SoldierModeController& mission, HoldToFireController& controller, SoldierType soldier,
                       const GunKick& kick);

/// The sandbagged deck that he stands on, for the mission's maps.
void AddFiringPost(SceneObject& map);

} // namespace bw
