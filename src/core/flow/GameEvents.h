#pragma once

#include "engine/scene/Event.h"

namespace bw {

/// What happens in a level, for whoever cares. Anyone may raise these; GameManager decides what they mean.
struct GameEvents {
    /// The formation has its bullets and may run.
    static inline Event<> OnBulletSpawnEnd;
    static inline Event<> OnBulletsRanOut;
    /// The level-end weapon was stopped, or a mission ended the level. Despite its name this is a win.
    static inline Event<> OnEndGamePlatformDeath;
    static inline Event<> OnArriveChest;
    static inline Event<> OnChestOpen;
    static inline Event<> OnBonusLevelSuccess;
    static inline Event<> OnBonusLevelFailed;
};

} // namespace bw
