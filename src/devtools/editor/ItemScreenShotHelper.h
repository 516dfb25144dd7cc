#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace bw {

class Camera;

/// Writes pictures of objects on a transparent ground. It needs a game that draws. A file that cannot be written is
/// logged as an error, and the operation returns false.
class ItemScreenShotHelper final : public Component {
public:
    std::vector<Ref<Transform>> _objectsToCapture;
    /// Of each picture, in pixels.
    Vec2Int screenSize{512, 512};

    /// Shows each object alone to the main camera, for Assets/Screenshots/capture_NAME.png under the working folder.
    /// A slash in a name becomes an underscore. The objects are left hidden.
    bool StartTakeScreenShot() const;

    /// Leaves the camera as it was.
    static bool TakeTransparentScreenshot(Camera& cam, int width, int height, const std::filesystem::path& savePath);
};

} // namespace bw
