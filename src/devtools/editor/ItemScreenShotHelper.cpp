/*
 * Photographs the listed objects one by one with the main camera, and reports whether every file
 * was written.
 */
#include "devtools/editor/ItemScreenShotHelper.h"

#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace bw {
namespace {

std::filesystem::path SavePathOf(std::string name) {
    const auto leadsElsewhere = [](char c) { return c == '/' || c == '\\' || c == '\0'; };
    // Replaced so that a name can neither add folders to the path nor cut it short: a/b gives
    // capture_a_b.png.
    std::ranges::replace_if(name, leadsElsewhere, '_');
    return "Assets/Screenshots/capture_" + name + ".png";
}

} // namespace

bool ItemScreenShotHelper::StartTakeScreenShot() const {
    Camera* camera = Camera::Main();
    if (!camera) {
        throw GameError("Screenshots need a main camera");
    }
    for (const Ref<Transform>& item : _objectsToCapture) {
        // All are hidden before the first capture, or those still waiting their turn would show in
        // the earlier pictures.
        item->object.SetActive(false);
    }
    bool areAllWritten = true;
    for (const Ref<Transform>& item : _objectsToCapture) {
        item->object.SetActive(true);
        // `&=` does not short-circuit, so after a failed write the remaining objects are still
        // captured.
        areAllWritten &= TakeTransparentScreenshot(*camera, screenSize.x, screenSize.y, SavePathOf(item->object.name));
        item->object.SetActive(false);
    }
    return areAllWritten;
}

bool ItemScreenShotHelper::TakeTransparentScreenshot(Camera& cam, int width, int height,
                                                     const std::filesystem::path& savePath) {
    Renderer& renderer = Use<Renderer>();
    // The clear settings are replaced for the capture alone and put back before the file is
    // written, so a failed write does not leave the camera changed.
    const ClearMode clearMode = std::exchange(cam.clearMode, ClearMode::SolidColor);
    const Color backgroundColor = std::exchange(cam.backgroundColor, Color{0, 0, 0, 0});
    const Image picture = renderer.Capture(cam, width, height);
    cam.clearMode = clearMode;
    cam.backgroundColor = backgroundColor;

    if (!SavePng(picture, savePath)) {
        return false;
    }
    Log::Info("Captured: {}", savePath.string());
    return true;
}

} // namespace bw
