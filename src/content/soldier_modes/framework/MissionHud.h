#pragma once

namespace bw {

class ModCoreCanvasController;
class SceneObject;
class SoldierModData;

/// Health and kills along the top of the screen, the magazine along the bottom, and the reload above the middle.
ModCoreCanvasController& AddMissionHud(SceneObject& screen, SoldierModData& data);

/// The SoldierTutorialCanvas of the level scene.
void BuildTutorialOverlay(SceneObject& root);

} // namespace bw
