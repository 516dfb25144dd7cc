/*
 * Builds the rows of platforms beyond the finish line and gives them hit points that depend on the
 * row and the number of successes. Creation fills in the values for a count of 1;
 * `SetPlatformHealths` later replaces them with those for the saved count, and has to do so while
 * every platform still stands.
 */
#include "run/level_end/layout/EndGamePlatformController.h"

#include "core/save/SaveManager.h"
#include "core/util/Saturating.h"
#include "run/level_end/layout/EndGamePlatform.h"

namespace bw {

void EndGamePlatformController::CreatePlatforms() {
    _endGamePlatformsParent->SetPosition(_finishLine->Position() + _distanceBetweenFinishLine * Axis::Forward);
    for (int line = 0; line < _platformLineCount; ++line) {
        for (const int lane : {-1, 0, 1}) {
            const Vec3 place = _offsetBetweenPlatforms * Vec3(lane, 0, line);
            SceneObject& platform = _endGamePlatformsParent->object.AddChild("Platform", place);
            _endGamePlatforms.emplace_back(_endGamePlatformPrefab(platform, line, lane));
        }
    }
    InitPlatforms(1);
}

void EndGamePlatformController::SetPlatformHealths() {
    InitPlatforms(SaveManager::Instance()->LevelEndData().SuccessCount);
}

void EndGamePlatformController::InitPlatforms(int successCount) {
    for (int i = 0; i < std::ssize(_endGamePlatforms); ++i) {
        const int line = i / PlatformsPerLine;
        const float gain =
            _healthIncreaseGraph.Evaluate(ShareOf(line)) * static_cast<float>(_healthIncreaseGraphMultiplier);
        // With a starting health of 10, a gain of 4.6 and a count of 2, this gives 2 * (10 + 5) =
        // 30.
        _endGamePlatforms[i]->Init(SaturatingMultiply(successCount, _startHealth + RoundToInt(gain)), LineColor(line));
    }
}

} // namespace bw
