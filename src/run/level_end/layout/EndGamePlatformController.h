#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

namespace bw {

class EndGamePlatform;

/// The rows of three platforms at the end of a layout. Each row is tougher than the last, and all of them grow
/// tougher with every chest that the player has reached.
class EndGamePlatformController final : public Component {
public:
    static constexpr int PlatformsPerLine = 3;

    /// Fills the root with the platform for that line and lane (-1, 0 or 1).
    std::function<EndGamePlatform&(SceneObject& root, int line, int lane)> _endGamePlatformPrefab;
    Ref<Transform> _endGamePlatformsParent;
    Ref<Transform> _finishLine;
    float _distanceBetweenFinishLine = 0;
    Gradient _platformColors;
    /// From lane to lane in x, and from line to line in z.
    Vec3 _offsetBetweenPlatforms;
    int _platformLineCount = 0;
    int _startHealth = 0;
    int _healthIncreaseGraphMultiplier = 0;
    AnimationCurve _healthIncreaseGraph;
    /// Line by line.
    std::vector<Ref<EndGamePlatform>> _endGamePlatforms;

    /// For the layout's builder: makes the platforms, with a new player's hit points.
    void CreatePlatforms();
    void SetPlatformHealths();
    Color LineColor(int line) const { return _platformColors.Evaluate(ShareOf(line)); }

private:
    void OnStart() override { SetPlatformHealths(); }
    void InitPlatforms(int successCount);
    float ShareOf(int line) const { return static_cast<float>(line) / static_cast<float>(_platformLineCount); }
};

} // namespace bw
