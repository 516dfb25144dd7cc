#pragma once

#include "core/soldiers/SoldierType.h"

/// The developer program's ways of starting. Call one on an installed game before its first frame: each puts a scene of
/// its own in the place of the start-up scene.
namespace bw {

/// Plays the soldier's maps one after another in the test scene, which also stands in for the lobby and the levels.
void StartInTestScene(SoldierType soldier);
/// Asks for the variant, and times the way to the first level.
void StartAtVariantSelector();
/// Skips the splash.
void StartInLobby();
void StartInAimingPrototype();

} // namespace bw
