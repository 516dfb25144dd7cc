/*
 * Builds a complete small scene for trying out NavyController. It lays out light, sea and moored
 * boats, then a sight that two things share: the controller takes its transform for aiming, and
 * the virtual camera follows it. Moving the sight therefore moves the view as well, with a lag. A
 * picture on the screen serves as the button that starts the aiming.
 */
#include "content/devtools/AimingScene.h"

#include "content/art/Models.h"
#include "content/art/ui/UiKit.h"
#include "content/art/vehicles/Gunboat.h"
#include "content/run/Surroundings.h"
#include "devtools/prototypes/NavyController.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/VirtualCamera.h"
#include "soldier_modes/framework/aiming/InteractableButton.h"

namespace bw {
namespace {

// A boat's spot on the water, where the second coordinate of the place is the world's Z, and its
// turn about the vertical axis in degrees.
struct Mooring {
    Vec2 place;
    float heading = 0;
};

constexpr Mooring Boats[] = {{{24, 11}, 30}, {{52, -16}, 160}, {{88, 14}, -50}, {{6, -42}, 70}, {{30, 52}, 200}};
// The camera stands 52 behind the sight along X and 44 above it, facing along X. Tilted down by 36
// degrees, its centre line comes down to the sight's level about 60.6 ahead, some 8.6 beyond the
// sight, so more of the sea in front is in view.
constexpr Vec3 CameraOffset{-52, 44, 0};
constexpr Vec3 CameraAngles{36, 90, 0};
constexpr float CameraLagSeconds = 1.2F;

void PaintSight(MeshBuilder& m) {
    m.Sides(32).Paint(Palette::Yellow).Torus({}, Axis::Y, 5, 0.4F).Cylinder({}, 0.7F, 0.3F);
    // The bar is centred on the ring's radius of 5, and the mirror puts another at -5.
    m.MirrorX([&] { m.Box({5, 0, 0}, {3.6F, 0.7F, 0.7F}); });
    // The first bar is at -5 along Z and the second 10 further on, at 5, so all four cross the
    // ring.
    m.Row(2, {0, 0, 10}, [&] { m.Box({0, 0, -5}, {0.7F, 0.7F, 3.6F}); });
}

void AddCamera(SceneObject& root, Transform& sight) {
    SceneObject& camera = root.AddChild("MainCamera");
    camera.Add<Camera>();
    camera.Add<CameraBrain>();
    // Starts at the follow offset, which is where following puts it while the sight is at the
    // origin, so the view does not drift at the start.
    auto& shot = root.AddChild("Shot", CameraOffset, CameraAngles).Add<VirtualCamera>();
    shot.follow = sight;
    shot.followOffset = CameraOffset;
    shot.followDamping = Vec3(CameraLagSeconds);
}

InteractableButton& AddAimButton(SceneObject& root) {
    Canvas& screen = Ui::AddScreen(root, "Controls");
    Ui::AddLabel(screen, Ui::Top(0, 160, 960, 90), "HOLD AND DRAG TO AIM", Ui::Size::Heading);
    UiImage& image = Ui::AddPicture(screen, Ui::Bottom(0, 340, 300), Icon::Crosshair);
    // Lets the picture receive touches, without which the button on it would not feel a press.
    image.raycastTarget = true;
    return image.object.Add<InteractableButton>();
}

} // namespace

void BuildAimingScene(SceneObject& root) {
    root.AddChild("Sun", {}, DefaultSunEuler).Add<DirectionalLight>();
    root.AddChild("Atmosphere").Add<Atmosphere>();
    AddSea(root, SceneryTheme::Meadow);
    for (const Mooring& boat : Boats) {
        BuildGunboat(root.AddChild("Gunboat", {boat.place.x, SeaLevel, boat.place.y}, {0, boat.heading, 0}));
    }
    // Must exist before the camera and the controller, which both take its transform.
    Transform& sight = AddModel(root, "devtools/sight", PaintSight).transform;
    AddCamera(root, sight);

    auto& controller = root.Add<NavyController>();
    controller._aimingTransform = sight;
    controller._startAimingButton = AddAimButton(root);
}

} // namespace bw
