#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/scene/World.h"

namespace bw {

/// The numbers that all level-end layouts share, read from level_end.toml, which explains them; broken data throws
/// DataError. Reach it with `Use<LevelEndTuning>()`.
struct LevelEndTuning final : Service {
    LevelEndTuning();

    float loadingSeconds = 0;
    int loadingIcons = 0;

    float gunSpeed = 0;
    std::vector<std::string> extraGuns;
    float cannonFireRate = 0;
    float cannonDamageMultiplier = 0;

    float firstRowZ = 0;
    float rowSpacing = 0;
    int rowCount = 0;
    int startHealth = 0;
    int healthGain = 0;
    AnimationCurve healthCurve;
    Gradient rowColors;

    std::vector<float> multipliers;
    float needleSpeed = 0;

    /// From the finish line to where the gun has come through.
    float ChestLineZ() const { return firstRowZ + rowSpacing * static_cast<float>(rowCount); }
};

} // namespace bw
