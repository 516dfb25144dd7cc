/*
 * Puts together the objects that scenes have in common, as children of the root it is given.
 * BuildSceneBasics adds the managers, the sound and the toast, then hands back the camera, sun and
 * atmosphere by reference for the caller to adjust. The soldiers' wardrobe is a separate call, for
 * a scene that shows them.
 */
#include "content/core/SceneBasics.h"

#include "content/art/ui/Toast.h"
#include "content/core/SoundManagers.h"
#include "core/ads/AdsNotReadyUI.h"
#include "core/equipment/SoldierInventoryManager.h"
#include "core/levels/SceneManagement.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DirectionalLight.h"

namespace bw {
namespace {

constexpr float ToastSlideSeconds = 1.2F;
constexpr float CameraBlendSeconds = 1;
constexpr Vec3 CameraPosition{0, 12, -20};
constexpr Vec3 CameraAngles{20, 0, 0};

void BuildToast(SceneObject& root) {
    SceneObject& holder = root.AddChild("AdsNotReady");
    const ToastView view = BuildToastView(holder);
    auto& toast = holder.Add<AdsNotReadyUI>();
    // The toast moves and fades parts that the view has already built, so the view must come
    // first.
    toast.containerRect = view.container;
    toast.canvasGroup = view.group;
    toast.yEndPos = view.yEndPos;
    toast.moveDuration = ToastSlideSeconds;
}

Camera& BuildMainCamera(SceneObject& root) {
    auto& camera = root.AddChild("MainCamera", CameraPosition, CameraAngles).Add<Camera>();
    // The brain shares the camera's object. Blends between virtual cameras take this one second
    // unless something sets another time.
    camera.object.Add<CameraBrain>().defaultBlend.time = CameraBlendSeconds;
    return camera;
}

} // namespace

SceneBasics BuildSceneBasics(SceneObject& root) {
    SceneObject& managers = root.AddChild("Managers");
    managers.Add<SaveManager>();
    managers.Add<DTORefresher>();
    managers.Add<SceneManagement>();
    BuildSoundManagers(root);
    BuildToast(root);
    // The initialisers run in the order written, so the camera is added first, then the sun, then
    // the atmosphere.
    return {.camera = BuildMainCamera(root),
            .sun = root.AddChild("Sun", {}, DefaultSunEuler).Add<DirectionalLight>(),
            .atmosphere = root.AddChild("Atmosphere").Add<Atmosphere>()};
}

void BuildSoldierWardrobe(SceneObject& root) {
    SceneObject& characters = root.AddChild("Characters");
    // The manager's own object doubles as the parent of the characters.
    characters.Add<SoldierInventoryManager>()._charactersParent = characters.transform;
}

} // namespace bw
