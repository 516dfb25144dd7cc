#pragma once

namespace bw {

class LevelEndCanvasController;
class LevelEndPrefab;
class SceneObject;
struct LevelEndLayout;

/// From the chest line to the middle of the chest's terrace.
inline constexpr float ChestDistance = 17;

/// Makes `root`, which belongs on the finish line, the layout's gates and obstacles, the platforms and the chest.
LevelEndPrefab& BuildLevelEndCourse(SceneObject& root, const LevelEndLayout& layout, LevelEndCanvasController& canvas);

} // namespace bw
