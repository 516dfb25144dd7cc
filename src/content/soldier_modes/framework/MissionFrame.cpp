/*
 * Builds a mission's camera rig, screen and HUD and stores references to them in its controller;
 * for an aimed mission it then adds the touch controls and fills in the AimingController.
 * AddMissionFrame has to run first, because the other steps work on the MissionFrame that it
 * returns. AddAimControls calls AimThroughTheMiddle, which measures the camera and the soldier
 * point as they stand at that moment, so both need their final places relative to each other by
 * then.
 */
#include "content/soldier_modes/framework/MissionFrame.h"

#include "content/art/ui/IconArt.h"
#include "content/art/ui/Painter.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"
#include "content/soldier_modes/framework/MissionHud.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "soldier_modes/framework/aiming/AimingController.h"
#include "soldier_modes/framework/aiming/InteractableButton.h"
#include "soldier_modes/framework/aiming/RotationAssistImage.h"
#include "soldier_modes/framework/aiming/StepsTowardTheAim.h"
#include "soldier_modes/framework/hud/SniperCanvasController.h"

#include <fmt/core.h>

namespace bw {
namespace {

/// Above the cameras of the run and the gate.
constexpr int MissionCameraPriority = 40;
/// As a share of half the screen's width on a 9:16 screen.
constexpr float MostSoldierAside = 0.6F;
/// Lifts the sweep from the gate over the hills around a map.
constexpr float MissionCameraArc = 60;
constexpr float AimButtonSize = 250;
constexpr float AimButtonHeight = 290;
constexpr float StripWidth = 90;
constexpr float IndicatorSize = 620;
// In world units.
constexpr float ArrowWidth = 2.1F;
constexpr float ArrowLift = 3.7F;

SpritePtr CrosshairSprite() {
    return PaintedSprite("mission/crosshair", {100, 100}, 1.6F, [](Painter& p) {
        p.inkWidth = 3;
        for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F}) {
            // The arm ends 20 short of the centre, which leaves a gap around the dot of radius
            // 4.5.
            p.Outlined(Shape::Line({{50, 8}, {50, 30}}, 6).Turned(angle, {50, 50}), Palette::White);
        }
        p.Outlined(Shape::Circle({50, 50}, 4.5F), Palette::Red);
    });
}

/// One picture, so that rules can fade or hide the whole button.
SpritePtr AimButtonSprite(Icon icon) {
    // The icon's number is part of the name, so buttons with different icons ask for different
    // pictures.
    return PaintedSprite(fmt::format("mission/aim/{}", static_cast<int>(icon)), Vec2(IconUnits), 3, [icon](Painter& p) {
        p.inkWidth = 3;
        p.Inked(Shape::Circle({50, 50}, 46), Palette::Blue);
        p.inkWidth = 4.5F;
        p.SetView(0, 0.64F, {0, -2});
        PaintIcon(p, icon);
    });
}

/// Points down: the indicator's up is turned away from the enemy.
SpritePtr IndicatorSprite() {
    return PaintedSprite("mission/indicator", {200, 200}, 1.5F, [](Painter& p) {
        // Taking the larger circle away leaves a sliver that is thickest at the bottom: on the
        // middle line the first circle ends at y = 180 and the second at 172, so 8 remain. The tip
        // starts at 176, inside the sliver, so the two join.
        const Shape crescent = Shape::Circle({100, 100}, 80) - Shape::Circle({100, 60}, 112);
        const Shape mark = crescent | Shape::Polygon({{89, 176}, {111, 176}, {100, 194}});
        // The grown white shape has to be painted first; the red one then covers all but a rim of
        // 2.
        p.Fill(mark.Grown(2), Palette::White);
        p.Fill(mark, Palette::Red);
    });
}

SpritePtr StripSprite(bool isRight) {
    return PaintedSprite(isRight ? "mission/strip/right" : "mission/strip/left", {32, 4}, 1, [isRight](Painter& p) {
        // The strip is brightest at the screen's edge and fades inward: the right one runs from x
        // = 32 to 0, the left one from 0 to 32.
        const float edge = isRight ? 32 : 0;
        p.FillSheet(Brush::Linear({edge, 0}, Palette::White.WithAlpha(0.6F), {32 - edge, 0}, Color().WithAlpha(0)));
    });
}

RotationAssistImage& AddStrip(RectTransform& controls, bool isRight) {
    const float x = isRight ? 1 : 0;
    // The anchors stretch the strip over the full height, so its own height is 0, and the pivot on
    // the same side as the anchor keeps its width inside the screen.
    const Placement place{.anchorMin = {x, 0}, .anchorMax = {x, 1}, .pivot = {x, 0.5F}, .size = {StripWidth, 0}};
    UiImage& strip = Ui::AddImage(controls, place, StripSprite(isRight), Palette::White.WithAlpha(0));
    // The strip starts fully transparent but must still take touches.
    strip.raycastTarget = true;
    return strip.object.Add<RotationAssistImage>();
}

void BindHud(SniperModData& data, const MissionFrame& frame) {
    auto& binding = data.object.Add<SniperCanvasController>();
    binding._coreCanvasController = frame.hud;
    binding._sniperModData = data;
    binding._canvasRoot = frame.screen;
}

} // namespace

MissionFrame AddMissionFrame(SoldierModeController& mission, SoldierModData& data, const MissionView& view) {
    SceneObject& carrier = view.carrier ? *view.carrier : mission.object;
    SceneObject& pivot = carrier.AddChild("CameraPivot", view.eye, {view.pitch, 0, 0});
    SceneObject& cameraObject = pivot.AddChild("MissionCamera", view.cameraOffset);
    // Switched off before the VirtualCamera is added, and left off here; the controller gets the
    // camera as ModeCam.
    cameraObject.SetActive(false);
    auto& camera = cameraObject.Add<VirtualCamera>();
    camera.lens.fieldOfView = view.fieldOfView;
    camera.priority = MissionCameraPriority;
    camera.blendArc = MissionCameraArc;
    // On a tall screen the soldier keeps his height above the bottom edge, and more of the sky is seen.
    const Quat turn = Euler(view.pitch, 0, 0);
    // The soldier's depth along the first view direction, measured from the camera and not from
    // the pivot. With the default view the soldier is at (0, -8, 6) from the camera, which at a
    // pitch of 8 gives about 7.06. A soldier behind the camera would give a negative depth, so it
    // stops at 0.
    camera.bottomFocus =
        std::max(0.0F, glm::dot(view.soldierAt - view.eye - turn * view.cameraOffset, turn * Axis::Forward));
    camera.farFocus = view.targetsAt;

    SceneObject& screen = Ui::AddScreen(mission.object, "MissionScreen").object;
    screen.SetActive(false);
    // Created before the HUD, which has to lie over it.
    RectTransform& controls = Ui::AddGroup(screen, "Controls");
    const MissionFrame frame{.screen = screen,
                             .controls = controls,
                             .hud = AddMissionHud(screen, data),
                             .pivot = pivot.transform,
                             .camera = camera,
                             .soldierPoint = carrier.AddChild("SoldierPoint", view.soldierAt).transform};

    mission._soldierModData = data;
    mission.ModeCam = camera;
    mission._modCoreCanvasController = frame.hud;
    mission._characterStartPosition = frame.soldierPoint;
    // Other kinds of data get no SniperCanvasController, and their screen stays hidden as built.
    if (auto* shooterData = dynamic_cast<SniperModData*>(&data)) {
        BindHud(*shooterData, frame);
    }
    return frame;
}

void AimThroughTheMiddle(const MissionFrame& frame, Transform* body) {
    VirtualCamera& camera = frame.camera;
    // The soldier in the camera's own axes, x to the side and z ahead. Both positions share the
    // mission's root, so the result does not depend on where the mission is set down.
    const Vec3 seen =
        glm::inverse(camera.transform.Rotation()) * (frame.soldierPoint.Position() - camera.transform.Position());
    // Half of the picture's width at the soldier's depth. With a field of view of 60, a depth of
    // 7.06 and an aspect of 9:16 it is about 2.29, so a soldier 1.38 or more to the side gets the
    // step.
    const float halfWidth = seen.z * std::tan(camera.lens.fieldOfView * Deg2Rad / 2) * Camera::FramedAspect;
    camera.approachesFocus = true;
    // This case must be tested first: at a depth of 0 or less the half width is not positive
    // either, and the comparison below would hold for every soldier.
    if (seen.z <= 0) {
        camera.bottomFocus = 0;
    } else if (std::abs(seen.x) >= MostSoldierAside * halfWidth) {
        // The component goes on the body if there is one, but the way to the aim line is still
        // measured from the soldier point.
        Transform& stepping = body ? *body : frame.soldierPoint;
        const Vec3 toTheAim = StepsTowardTheAim::ToTheAimLine(camera.transform, frame.soldierPoint.Position());
        // Kept in the parent's axes because InstallMission turns the mission's root only after the
        // template has been built; a world direction taken here would no longer fit.
        const Transform* parent = stepping.Parent();
        stepping.object.Add<StepsTowardTheAim>().toTheAim =
            parent ? parent->InverseTransformDirection(toTheAim) : toTheAim;
    }
}

AimControls AddAimControls(const MissionFrame& frame, AimingController& controller, Icon button, Transform* body) {
    AimThroughTheMiddle(frame, body);
    // The data must already be on the controller's own object.
    controller._sniperModData = controller.object.Require<SniperModData>();
    controller.VCam = frame.camera;
    controller._vCamParent = frame.pivot;
    // A second pivot beside the first, at the same place but without its pitch. It hangs from the
    // pivot's parent, so it follows a moving carrier without turning with the camera's pivot.
    controller._camRotation = frame.pivot.Parent()->object.AddChild("AimPivot", frame.pivot.LocalPosition()).transform;

    // Made before the other controls, so that they lie over whatever is put into it.
    RectTransform& overlay = Ui::AddGroup(frame.controls, "Overlay");
    controller._rotationAssistImageLeft = AddStrip(frame.controls, false);
    controller._rotationAssistImageRight = AddStrip(frame.controls, true);

    // The controller's target is a group and the crosshair only its child, so hiding the picture
    // leaves the target in place.
    RectTransform& aim = Ui::AddGroup(frame.controls, "AimTarget", Ui::Sized(150));
    controller._aimTarget = aim.transform;
    UiImage& crosshair = Ui::AddPicture(aim, Ui::Fill(), CrosshairSprite());
    controller._damageTakeIndicator =
        Ui::AddImage(frame.controls, Ui::Sized(IndicatorSize), IndicatorSprite(), Palette::White.WithAlpha(0));

    UiImage& face =
        Ui::AddImage(frame.controls, Ui::Bottom(0, AimButtonHeight, AimButtonSize), AimButtonSprite(button));
    face.object.name = "AimButton";
    face.raycastTarget = true;
    face.touchMargin = 50;
    controller.StartScopeImage = face;
    controller._startScopeButton = face.object.Add<InteractableButton>();
    return {overlay, crosshair.object};
}

void BuildTutorialArrow(SceneObject& root) {
    constexpr Vec2 Size{100, 100};
    // The tip is at y = 84, the lower end of the picture, so the arrow points down at what it
    // hangs over.
    const SpritePtr arrow = PaintedSprite("mission/arrow", Size, 1.3F, [](Painter& p) {
        p.inkWidth = 8;
        p.Inked(Shape::Polygon({{18, 24}, {50, 36}, {82, 24}, {50, 84}}).Grown(4), Palette::Yellow);
    });
    Ui::AddPicture(Ui::AddBillboard(root, "Arrow", {0, ArrowLift, 0}, Size, ArrowWidth), Ui::Fill(), arrow);
}

} // namespace bw
