#pragma once

#include "engine/math/Math.h"

namespace bw {

class LevelEndCanvasController;
class LevelEndPrefab;
class SceneObject;
struct LevelEndLayout;

/// From the chest line to the middle of the chest's terrace.
inline constexpr float ChestDistance = 17;
/// Where the camera that watches the chest open stands, from the chest, and how far down it looks.
inline constexpr Vec3 ChestCameraOffset{0, 13, -26};
inline constexpr float ChestCameraPitch = 13;

/// Makes `root`, which belongs on the finish line, the layout's gates and obstacles, the platforms and the chest.
LevelEndPrefab& BuildLevelEndCourse(SceneObject& root, const LevelEndLayout& layout, LevelEndCanvasController& canvas);

} // namespace bw
