#pragma once

namespace bw {

class ModCoreCanvasController;
class SceneObject;
class SoldierModData;

/// Health and kills along the top of the screen, the magazine along the bottom, and the reload above the middle.
ModCoreCanvasController& AddMissionHud(SceneObject& screen, SoldierModData& data);
/// Moves the reload under the middle, for a mission whose enemies stand above it.
void LowerReloadDial(const ModCoreCanvasController& hud);

/// The SoldierTutorialCanvas of the level scene.
void BuildTutorialOverlay(SceneObject& root);

} // namespace bw
