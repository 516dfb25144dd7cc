#pragma once

#include "content/art/ui/Icons.h"
#include "engine/scene/Template.h"

namespace bw {

/// The parts of a mission's template: camera, the soldier's place, the HUD and, for the aiming missions, the controls.
///
///     SoldierModeController& BuildSniperMission(SceneObject& root) {
///         auto& mission = root.Add<SniperModeController>();
///         const MissionFrame frame = AddMissionFrame(mission, root.Add<SniperModData>(), {.eye = {0, 20, -8}});
///         const AimControls controls = AddAimControls(frame, root.Add<SniperController>());
///         root.Add<SniperTutorial>()._arrowPrefab = BuildTutorialArrow;
///         return mission;
///     }
class AimingController;
class ModCoreCanvasController;
class RectTransform;
class SoldierModData;
class SoldierModeController;
class VirtualCamera;

struct MissionView {
    /// Where the camera turns about, and how far it looks down at first.
    Vec3 eye{0, 8, -6};
    float pitch = 8;
    /// From `eye`, turning with the view.
    Vec3 cameraOffset;
    float fieldOfView = 60;
    Vec3 soldierAt;
    /// For an aimed mission whose targets stand all across the picture, about how far off they are: a tall screen
    /// keeps the picture's width there (`VirtualCamera::farFocus`).
    float targetsAt = 0;
    /// What carries the camera and the soldier, such as a helicopter; by default the mission's root.
    SceneObject* carrier = nullptr;
};

struct MissionFrame {
    /// The mission's canvas, built hidden. With a SniperModData it is shown and bound for you; otherwise that is the
    /// mission's matter.
    SceneObject& screen;
    /// The part of the screen under the HUD, for the mission's own controls.
    RectTransform& controls;
    ModCoreCanvasController& hud;
    /// At `eye`; carries the camera.
    Transform& pivot;
    VirtualCamera& camera;
    Transform& soldierPoint;
};

/// Builds these under the mission's object and wires the controller to them. The screen's edges flash whenever the
/// data's health drops.
MissionFrame AddMissionFrame(SoldierModeController& mission, SoldierModData& data, const MissionView& view = {});

/// For a mission aimed by turning the view, whose shots go along the line through the screen's middle: a tall screen
/// then comes nearer along that line, rather than rising off it, to keep the soldier as low a share of the screen as on
/// 9:16. Coming nearer spreads the picture sideways too, so a soldier who stands well to one side steps toward the aim
/// line by as much, and keeps his place across the screen; `body` steps with him, if he is not all that the player
/// sees of himself (a tank that he commands). AddAimControls does this.
void AimThroughTheMiddle(const MissionFrame& frame, Transform* body = nullptr);

struct AimControls {
    /// Empty, the size of the screen and under all other controls: the place for a scope.
    RectTransform& overlay;
    /// Can be hidden without moving the aim.
    SceneObject& crosshair;
};

/// Adds the crosshair, the aim button, the edge strips and the damage indicator, and wires every field that
/// AimingController itself declares. The data must be a SniperModData.
AimControls AddAimControls(const MissionFrame& frame, AimingController& controller, Icon button = Icon::Crosshair,
                           Transform* body = nullptr);

/// For `ArrowTutorial::_arrowPrefab`.
void BuildTutorialArrow(SceneObject& root);

} // namespace bw
